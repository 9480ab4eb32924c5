/*
 * Checks when Timers calls its listeners, how often, and what stops them. The fixture advances a
 * virtual clock by 20 ms and then updates the timers, so a callback can run just at multiples of
 * 20 ms and no real time passes. Many tests cancel or add timers from inside a callback, while an
 * update is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/VirtualClock.h"
#include "engine/time/Timers.h"

using namespace engine;

namespace {

// Timers on a virtual clock, advanced in frames of 20 ms like the game's loop.
class TimersTest : public ::testing::Test {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(20);
            timers.update(clock.nowMs());
        }
    }
    harness::VirtualClock clock;
    std::vector<UnhandledError> errors;
    Timers timers{clock, [this](const UnhandledError& e) { errors.push_back(e); }};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TimersTest, FiresAtTheFirstFrameThatReachesItsDelay) {
    struct Case {
        int64_t delay;
        int64_t firesAt;
    };
    // A delay between two frames is rounded up to the next one: 21 fires at 40, and 410 at 420. A
    // delay of 0 still waits for the first frame.
    for (const Case c : {Case{0, 20}, Case{1, 20}, Case{20, 20}, Case{21, 40}, Case{400, 400}, Case{410, 420}}) {
        // Starts every case from zero, so that the time of firing can be compared with the delay
        // directly. The timer of the case before has fired once and is gone.
        clock.set(0);
        int64_t firedAt = -1;
        timers.performWithDelay(c.delay, [&](const TimerEvent& e) { firedAt = e.time; });
        frames(25);
        EXPECT_EQ(firedAt, c.firesAt) << "delay " << c.delay;
    }
}

TEST_F(TimersTest, RepeatsTheGivenNumberOfTimesWithACountPerCall) {
    std::vector<std::pair<int, int64_t>> calls;
    timers.performWithDelay(100, [&](const TimerEvent& e) { calls.push_back({e.count, e.time}); }, 3);
    frames(50);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int64_t>>{{1, 100}, {2, 200}, {3, 300}}));
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(TimersTest, MinusOneRepeatsUntilCancelled) {
    int calls = 0;
    auto handle = timers.performWithDelay(50, [&](const TimerEvent&) { ++calls; }, -1);
    frames(50);  // 1000 ms
    // Twenty calls in 1000 ms need each due time to be counted from the last due time, not from
    // the frame that fired: 50 fires at 60, 100 at 100, 150 at 160. Counting from the firing frame
    // would give a call every 60 ms, 16 in all.
    EXPECT_EQ(calls, 20);
    EXPECT_TRUE(handle.isActive());
    EXPECT_TRUE(handle.cancel());
    frames(10);
    EXPECT_EQ(calls, 20);
    EXPECT_FALSE(handle.cancel()) << "a second cancel is harmless";
}

TEST_F(TimersTest, NeverFiresTwiceInOneFrameToCatchUp) {
    int calls = 0;
    timers.performWithDelay(5, [&](const TimerEvent&) { ++calls; }, -1);
    frames(3);
    // Twelve periods of 5 ms fit into these 60 ms, but each frame makes one call at most.
    EXPECT_EQ(calls, 3);
}

TEST_F(TimersTest, CancellingItselfInItsFirstCallStopsIt) {
    int calls = 0;
    timers.performWithDelay(
        5,
        [&](const TimerEvent& e) {
            ++calls;
            e.source.cancel();
        },
        -1);
    frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimersTest, ATimerCancelledByAnotherInTheSameFrameDoesNotFire) {
    // Declared first so that the earlier timer's callback can reach it. Both timers are due in the
    // same frame, so the cancel must take effect in the middle of an update.
    TimerHandle second;
    timers.performWithDelay(100, [&](const TimerEvent&) {
        log.push_back("first");
        second.cancel();
    });
    second = timers.performWithDelay(100, [&](const TimerEvent&) { log.push_back("second"); });
    frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(TimersTest, TimersMadeInsideACallbackWaitForALaterFrame) {
    std::vector<int64_t> times;
    timers.performWithDelay(40, [&](const TimerEvent& e) {
        times.push_back(e.time);
        // Due at once, at 40, yet it must wait for the frame at 60. Otherwise a callback that
        // keeps making such timers could hold up a frame for ever.
        timers.performWithDelay(0, [&](const TimerEvent& inner) { times.push_back(inner.time); });
    });
    frames(5);
    EXPECT_EQ(times, (std::vector<int64_t>{40, 60}));
}

TEST_F(TimersTest, ARepeatingTimerCanBeReplacedFromItsOwnCallback) {
    int calls = 0;
    TimerHandle replacement;
    timers.performWithDelay(20, [&](const TimerEvent& e) {
        e.source.cancel();
        // Made in the frame at 20, so it fires at 40 and 60 and is then used up.
        replacement = timers.performWithDelay(20, [&](const TimerEvent&) { ++calls; }, 2);
    }, -1);
    frames(10);
    EXPECT_EQ(calls, 2) << "the new timer made while its maker was cancelling itself still runs";
}

TEST_F(TimersTest, CancelAllStopsEveryTimerAlsoFromACallback) {
    int calls = 0;
    // Runs first among the timers due at 20, so it must stop the one behind it in the same frame
    // as well as the one due at 60.
    timers.performWithDelay(20, [&](const TimerEvent&) { timers.cancelAll(); });
    timers.performWithDelay(20, [&](const TimerEvent&) { ++calls; });
    timers.performWithDelay(60, [&](const TimerEvent&) { ++calls; });
    frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(TimersTest, ACutLifelineStopsItsTimersQuietly) {
    Lifeline scene;
    int calls = 0;
    timers.performWithDelay(100, [&](const TimerEvent&) { ++calls; }, -1, scene.ref());
    frames(5);
    EXPECT_EQ(calls, 1);
    scene.cut();
    // Another 400 ms, in which an uncut timer would have fired four more times.
    frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(TimersTest, AnErrorInOneListenerReachesTheHandlerAndTheOthersGoOn) {
    timers.performWithDelay(20, [](const TimerEvent&) { throw std::runtime_error("boom"); });
    timers.performWithDelay(20, [&](const TimerEvent&) { log.push_back("after"); });
    // Both timers are due in this one frame, so the second runs although the first has just
    // thrown.
    frames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "boom");
    EXPECT_FALSE(errors[0].stackTrace.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(TimersTest, HandlesGiveEachTimerItsOwnNumber) {
    auto a = timers.performWithDelay(10, [](const TimerEvent&) {});
    auto b = timers.performWithDelay(10, [](const TimerEvent&) {});
    EXPECT_NE(a.id(), 0u);
    EXPECT_NE(a.id(), b.id());
    // A handle that was not obtained from a timer counts as inactive, and cancelling it does
    // nothing, so a member handle needs no check before its first use.
    EXPECT_FALSE(TimerHandle().isActive());
    EXPECT_FALSE(TimerHandle().cancel());
}
