/*
 * Counts heap requests by routing the global operator new forms through Allocate and the delete
 * forms to free. Throwing forms go through AllocateOrThrow; nothrow forms pass a null on to the
 * caller. Two process-wide atomics hold the running count and the largest request. The count has
 * no reset, so a test compares two readings.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made by other globals' constructors are already counted.
// Relaxed order is enough because the figures guard no other memory.
std::atomic<std::size_t> gAllocations{0};
std::atomic<std::size_t> gLargest{0};

// Counts the request before it is tried, so failed ones count too. An align of 0 means the default
// alignment of malloc.
void* Allocate(std::size_t size, std::size_t align = 0) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t seen = gLargest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen. With seen 100 and size 300, if another thread stores 500
    // first, seen becomes 500 and the loop ends without lowering the maximum.
    while (size > seen && !gLargest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    // malloc(0) may return null, which would look like a failure, while operator new must give a
    // real pointer even for size 0.
    if (size == 0) size = 1;
    // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 =
    // 128.
    return align ? std::aligned_alloc(align, (size + align - 1) / align * align) : std::malloc(size);
}

void* AllocateOrThrow(std::size_t size, std::size_t align = 0) {
    if (void* p = Allocate(size, align)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace mirel::testing {
std::size_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
std::size_t LargestAllocation() { return gLargest.load(std::memory_order_relaxed); }
void ResetLargestAllocation() { gLargest.store(0, std::memory_order_relaxed); }
}  // namespace mirel::testing

// Every form is replaced: a sanitizer supplies its own for any form left out and then sees its
// allocation freed by ours.
[[gnu::noinline]] void* operator new(std::size_t size) { return AllocateOrThrow(size); }
[[gnu::noinline]] void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
// free accepts memory from both malloc and aligned_alloc, so the delete forms can ignore size and
// alignment.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow deletes run when a constructor throws inside a nothrow new expression.
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
