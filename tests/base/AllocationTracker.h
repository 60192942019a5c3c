#pragma once

#include <cstddef>

namespace mirel::base::testing {

// The test program replaces the global operator new to remember the largest single request, so
// a test can show that a size taken from the wire was never allocated.
void ResetLargestAllocation();
std::size_t LargestAllocation();

}  // namespace mirel::base::testing
