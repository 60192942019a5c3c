#pragma once
#include <string>
#include <vector>

namespace mirel {

// Registers saved pictures with the phone's gallery. A desktop folder needs no registration, so
// the call is only logged.
class MediaScanner {
public:
    static void ScanFile(const std::vector<std::string>& paths);
};

}  // namespace mirel
