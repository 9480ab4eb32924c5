/*
 * Checks the queue that hands callbacks to the main loop: posts may come from other threads, and
 * drain(now) runs those already due and returns how many ran. Times are plain numbers passed in by
 * the test, so nothing sleeps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/MainQueue.h"

using engine::MainQueue;

TEST(MainQueue, RunsDueCallbacksInPostOrderAndKeepsLaterOnes) {
    MainQueue queue;
    std::vector<int> ran;
    queue.postAt(100, [&] { ran.push_back(3); });
    queue.post([&] { ran.push_back(1); });
    queue.postAt(50, [&] { ran.push_back(2); });

    // At 60 the immediate post and the one for 50 are due; the one for 100 stays behind although
    // it was posted first.
    EXPECT_EQ(queue.drain(60), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.pendingCount(), 1u);
    EXPECT_EQ(queue.drain(100), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueue, WhatACallbackPostsWaitsForTheNextDrain) {
    MainQueue queue;
    int runs = 0;
    queue.post([&] {
        ++runs;
        queue.post([&] { ++runs; });
    });
    EXPECT_EQ(queue.drain(0), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.drain(0), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainQueue, AcceptsPostsFromOtherThreads) {
    MainQueue queue;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) queue.post([] {});
        });
    // Joining first guarantees that all 4 x 250 posts are in the queue before the single drain
    // counts them.
    for (auto& w : workers) w.join();
    EXPECT_EQ(queue.drain(0), 1000u);
}

TEST(MainQueue, EveryPostWakesTheLoopAndTheEarliestDueTimeIsKnown) {
    MainQueue queue;
    std::atomic<int> wakes{0};
    queue.setWakeUp([&] { ++wakes; });
    EXPECT_EQ(queue.nextDueMs(), std::nullopt);
    std::thread worker([&] { queue.postAt(500, [] {}); });
    worker.join();
    queue.postAt(200, [] {});
    queue.postAt(900, [] {});
    EXPECT_EQ(wakes, 3);
    EXPECT_EQ(queue.nextDueMs(), 200);
    // A due time equal to now counts as due, so 200 leaves and 500 becomes the earliest.
    queue.drain(200);
    EXPECT_EQ(queue.nextDueMs(), 500);
    // A null function switches the wake-up off; the post after it still succeeds but leaves the
    // count at 3.
    queue.setWakeUp(nullptr);
    queue.post([] {});
    EXPECT_EQ(wakes, 3);
}

TEST(MainQueue, ClearDropsEverythingPending) {
    MainQueue queue;
    bool ran = false;
    queue.post([&] { ran = true; });
    queue.clear();
    EXPECT_EQ(queue.drain(0), 0u);
    EXPECT_FALSE(ran);
}
