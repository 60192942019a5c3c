#pragma once
#include <cstddef>

namespace mirel {

// What the process holds of the machine right now, for long-play checks: resident memory and
// open file descriptors.
struct ProcessStats {
    size_t residentBytes = 0;
    int openFiles = 0;

    static ProcessStats Now();
};

}  // namespace mirel
