/*
 * Checks the ring queue for order, for its limit and for passing move-only items from one writing
 * thread to one reading thread. Push and Pop return false on a full or empty queue, and the
 * threaded test retries until they succeed.
 */
#include "game/base/SafeQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace mirel::base {
namespace {

TEST(SafeQueue, HoldsOneLessThanItsCapacityInOrder) {
    SafeQueue<std::unique_ptr<int>> queue(4);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(queue.Push(std::make_unique<int>(i)));
    }
    auto refused = std::make_unique<int>(4);
    // std::move is only a cast, so Push must not take the item before it knows there is room.
    EXPECT_FALSE(queue.Push(std::move(refused)));
    ASSERT_NE(refused, nullptr);  // a refused item stays with the caller
    EXPECT_EQ(queue.Count(), 3u);

    std::unique_ptr<int> item;
    ASSERT_TRUE(queue.Pop(item));
    EXPECT_EQ(*item, 1);
    ASSERT_TRUE(queue.Push(std::move(refused)));  // wraps around the ring

    std::vector<std::unique_ptr<int>> all;
    ASSERT_TRUE(queue.PopAll(all));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(*all[0], 2);
    EXPECT_EQ(*all[1], 3);
    EXPECT_EQ(*all[2], 4);
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FALSE(queue.Pop(item));
    EXPECT_FALSE(queue.PopAll(all));
}

TEST(SafeQueue, OneWriterAndOneReaderOnTwoThreadsLoseNothing) {
    constexpr int kItems = 200000;
    // Seven usable places for 200000 items make the ring wrap thousands of times.
    SafeQueue<std::unique_ptr<int>> queue(8);
    std::thread writer([&] {
        for (int i = 0; i < kItems; ++i) {
            auto item = std::make_unique<int>(i);
            // The retry relies on a refused Push leaving item intact; otherwise a null pointer
            // would be queued and dereferenced by the reader.
            while (!queue.Push(std::move(item))) {
                std::this_thread::yield();
            }
        }
    });
    int expected = 0;
    int outOfOrder = 0;
    std::unique_ptr<int> item;
    while (expected < kItems) {
        if (queue.Pop(item)) {
            // Mismatches are counted, not asserted: a fatal assertion would return while the
            // writer is still joinable, and destroying such a std::thread ends the process.
            outOfOrder += *item != expected;
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    writer.join();
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(queue.Count(), 0u);
}

}  // namespace
}  // namespace mirel::base
