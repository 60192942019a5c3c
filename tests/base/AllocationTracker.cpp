/*
 * Replaces the global operator new and delete with malloc and free, and keeps the largest size
 * requested since the last reset. The throwing and nothrow forms both go through Allocate, which
 * notes the size before trying, so a failed request counts too.
 */
#include "AllocationTracker.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> gLargest{0};

void Note(std::size_t size) {
    std::size_t seen = gLargest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once this size is stored or another thread
    // has stored one at least as large.
    while (size > seen && !gLargest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

void* Allocate(std::size_t size) {
    Note(size);
    // malloc(0) may return null, which operator new would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

namespace mirel::base::testing {
void ResetLargestAllocation() { gLargest.store(0); }
std::size_t LargestAllocation() { return gLargest.load(); }
}  // namespace mirel::base::testing

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
