#pragma once
#include <cstddef>

namespace mirel::testing {

// A program that links AllocationCounter.cpp replaces every form of the global operator new and
// delete with these counting ones. Read the figures before and after the code under watch.
std::size_t AllocationCount();
// The largest single request since the last reset: shows that a size taken from the wire or a
// file was never allocated.
std::size_t LargestAllocation();
void ResetLargestAllocation();

}  // namespace mirel::testing
