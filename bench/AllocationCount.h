#pragma once
#include <cstddef>

namespace mirel::bench {

// Allocations made through operator new since the program started. Only the benchmark programs
// that link AllocationCount.cpp (which replaces operator new) count; they use it to show that a
// steady frame allocates nothing.
size_t AllocationCount();

}  // namespace mirel::bench
