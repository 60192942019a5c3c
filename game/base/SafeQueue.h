#pragma once

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace mirel::base {

// Ring buffer handing items from exactly one writer thread to exactly one reader thread without
// a lock. The writer alone moves the tail and the reader alone moves the head; the release store
// of an index publishes the slot it covers, and the other side's acquire load sees it whole.
// Holds at most capacity - 1 items, so that a full ring and an empty one look different.
template <typename T>
class SafeQueue {
public:
    explicit SafeQueue(std::size_t capacity) : items_(capacity < 2 ? 2 : capacity) {}

    // Writer side. On refusal (ring full) the item is left with the caller.
    bool Push(T&& item) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t next = Next(tail);
        if (next == head_.load(std::memory_order_acquire)) {
            return false;
        }
        items_[tail] = std::move(item);
        tail_.store(next, std::memory_order_release);
        return true;
    }

    // Reader side.
    bool Pop(T& item) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) {
            return false;
        }
        item = std::move(items_[head]);
        items_[head] = T{};
        head_.store(Next(head), std::memory_order_release);
        return true;
    }

    // Reader side: everything queued, oldest first.
    bool PopAll(std::vector<T>& items) {
        items.clear();
        T item{};
        while (Pop(item)) {
            items.push_back(std::move(item));
        }
        return !items.empty();
    }

    // Exact on either side while the other is idle; a snapshot otherwise.
    std::size_t Count() const {
        const std::size_t head = head_.load(std::memory_order_acquire);
        const std::size_t tail = tail_.load(std::memory_order_acquire);
        return (tail + items_.size() - head) % items_.size();
    }

    std::size_t Capacity() const { return items_.size(); }

private:
    std::size_t Next(std::size_t index) const { return index + 1 == items_.size() ? 0 : index + 1; }

    std::vector<T> items_;
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

}  // namespace mirel::base
