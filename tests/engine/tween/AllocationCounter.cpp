#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> gAllocations{0};
}

namespace mirel::testing {
size_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace mirel::testing

// new[] and the nothrow forms go through this one; delete is replaced alongside so that a
// sanitizer sees matching malloc/free pairs.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
