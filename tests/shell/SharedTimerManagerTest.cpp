// Timers filed by scene key and stopped by key, on the virtual clock.
#include "game/shell/SharedTimerManager.h"
#include "shell/support/Frames.h"
#include "shell/support/KeyNumbers.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

namespace {

using shell::SharedTimerManager;

// The log runs at debug level so that the lines written while stopping timers can be checked. The
// members that timers and log are built from are declared above them.
class TimerRegistry : public ::testing::Test {
protected:
    shelltest::Frames frames;
    shelltest::LogLines lines;
    shell::VRKLog log{lines.sink(), shell::VRKLog::K_DEBUG};
    SharedTimerManager timers{frames.timers, log};

    // The listener keeps a reference to calls, so the counter has to outlive any timer that may
    // still fire.
    engine::TimerListener counting(int& calls) {
        return [&calls](const engine::TimerEvent&) { ++calls; };
    }
};

TEST_F(TimerRegistry, StoppingAKeyCancelsEveryTimerFiledUnderIt) {
    int first = 0, second = 0, other = 0;
    timers.performWithDelay(SharedTimerManager::K_SCENE_GAME_OVER, 100, counting(first));
    timers.performWithDelay(SharedTimerManager::K_SCENE_GAME_OVER, 300, counting(second));
    timers.performWithDelay(SharedTimerManager::K_SCENE_GAME, 300, counting(other));
    // At 60 ms neither timer under the stopped key is due, so both are still pending when they are
    // cancelled. The long advance afterwards would fire them if either had been missed.
    frames.advance(60);
    timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_GAME_OVER);
    EXPECT_TRUE(timers.timersForScene(SharedTimerManager::K_SCENE_GAME_OVER).empty());
    frames.advance(1000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(other, 1);  // other keys go on
}

TEST_F(TimerRegistry, ATimerFiresAfterItsDelayAndAFiredOneIsCancelledHarmlessly) {
    int calls = 0;
    timers.performWithDelay(SharedTimerManager::K_SCENE_HOME, 100, counting(calls));
    frames.advance(80);
    EXPECT_EQ(calls, 0);
    // Brings the clock to exactly 100 ms, which is enough to fire. Without a count of iterations
    // the timer runs once, so the next 500 ms add nothing.
    frames.advance(20);
    EXPECT_EQ(calls, 1);
    frames.advance(500);
    EXPECT_EQ(calls, 1);
    EXPECT_NO_THROW(timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_HOME));
    EXPECT_TRUE(frames.errors.empty());
}

// In 1000 ms a 100 ms timer fires 10 times. The count then stays at 10, which shows that stopping
// the key ends a repeating timer as well.
TEST_F(TimerRegistry, IterationsMinusOneRepeatUntilTheKeyIsStopped) {
    int calls = 0;
    timers.performWithDelay(SharedTimerManager::K_SCENE_GAME, 100, counting(calls), -1);
    frames.advance(1000);
    EXPECT_EQ(calls, 10);
    timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_GAME);
    frames.advance(1000);
    EXPECT_EQ(calls, 10);
}

// The 1000 ms would allow ten runs, so the result of 3 comes from the given count and not from the
// clock.
TEST_F(TimerRegistry, AGivenCountOfIterationsRunsThatOften) {
    int calls = 0;
    timers.performWithDelay(SharedTimerManager::K_SCENE_SETTING, 100, counting(calls), 3);
    frames.advance(1000);
    EXPECT_EQ(calls, 3);
}

// The timer is started before the key is checked, so the exception does not undo it: it still
// fires once. It cannot be stopped by its key either, since stopping an unknown key throws too.
TEST_F(TimerRegistry, AnUnknownKeyStartsTheTimerAndThenFailsTheCheck) {
    for (const auto key : shelltest::keysNumbered<shell::TimerKey>({0, 15, 18, -1, 100})) {
        int calls = 0;
        try {
            timers.performWithDelay(key, 100, counting(calls));
            ADD_FAILURE() << shell::keyNumber(key) << " was accepted";
        } catch (const shell::RegistryError& e) {
            EXPECT_STREQ(e.what(), "you are not supposed to integrate a timer in a not recognize context");
        }
        // Lets the timer fire while calls is still in scope. The counter belongs to this pass of
        // the loop, and a timer left pending would later write to a dead variable.
        frames.advance(100);
        EXPECT_EQ(calls, 1) << shell::keyNumber(key);
        EXPECT_THROW(timers.stopCurrentTimersForScene(key), shell::RegistryError) << shell::keyNumber(key);
    }
}

TEST_F(TimerRegistry, EveryKeyOfTheTableIsAccepted) {
    // The accepted numbers run from 1 to 17 without 15, which is why 15 is among the refused keys
    // in the test above.
    for (const auto key : shelltest::keysNumbered<shell::TimerKey>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17})) {
        EXPECT_NO_THROW(timers.performWithDelay(key, 10, [](const engine::TimerEvent&) {})) << shell::keyNumber(key);
        EXPECT_NO_THROW(timers.stopCurrentTimersForScene(key)) << shell::keyNumber(key);
    }
}

TEST_F(TimerRegistry, StoppingWritesTheDebugLines) {
    const auto a = timers.performWithDelay(SharedTimerManager::K_SCENE_TUTORIAL, 100, [](const engine::TimerEvent&) {});
    const auto b = timers.performWithDelay(SharedTimerManager::K_SCENE_TUTORIAL, 200, [](const engine::TimerEvent&) {});
    // Drops whatever was logged while the timers were filed, so that the comparison covers the
    // lines from stopping alone.
    lines.lines.clear();
    timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_TUTORIAL);
    // One line for the scene, then one for each timer in the order they were filed. The text is
    // compared whole, spaces included.
    const std::vector<std::string> expected = {
        "TRY TO STOP CURRENT TIMER FOR SCENE: 7",
        "Will try to cancel the timer:  " + std::to_string(a.id()) + " of scene: 7",
        "Will try to cancel the timer:  " + std::to_string(b.id()) + " of scene: 7",
    };
    EXPECT_EQ(lines.lines, expected);
}

TEST_F(TimerRegistry, AtTheNormalLevelStoppingIsSilent) {
    shelltest::LogLines quiet;
    // Built without a level, so the logger's default applies, and at that level the debug lines
    // from stopping are not written.
    shell::VRKLog info{quiet.sink()};
    SharedTimerManager registry{frames.timers, info};
    registry.performWithDelay(SharedTimerManager::K_SCENE_HOME, 100, [](const engine::TimerEvent&) {});
    registry.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_HOME);
    EXPECT_TRUE(quiet.lines.empty());
}

// Keeps a key from collecting finished timers without end. The 50 timers of 20 ms have all fired
// by 40 ms, and once another is filed only that one is listed. It must still be cancellable, so
// late stays 0.
TEST_F(TimerRegistry, FinishedTimersAreDroppedButPendingOnesStayFiled) {
    int late = 0;
    for (int i = 0; i < 50; ++i) timers.performWithDelay(SharedTimerManager::K_SCENE_MORE_GAME, 20, [](const engine::TimerEvent&) {});
    frames.advance(40);
    timers.performWithDelay(SharedTimerManager::K_SCENE_MORE_GAME, 500, counting(late));
    EXPECT_EQ(timers.timersForScene(SharedTimerManager::K_SCENE_MORE_GAME).size(), 1u);
    timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_MORE_GAME);
    frames.advance(1000);
    EXPECT_EQ(late, 0);
}

// Filing from inside a listener changes the registry while a timer of the same key is firing. The
// first timer fires at 100 ms and files one due about 100 ms later. Stopping at 120 ms must reach
// that new timer, so second stays 0.
TEST_F(TimerRegistry, ATimerMayFileAnotherUnderItsOwnKeyFromItsListener) {
    int second = 0;
    timers.performWithDelay(SharedTimerManager::K_SCENE_GAME, 100, [&](const engine::TimerEvent&) {
        timers.performWithDelay(SharedTimerManager::K_SCENE_GAME, 100, counting(second));
    });
    frames.advance(120);
    timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_GAME);
    frames.advance(500);
    EXPECT_EQ(second, 0);
}

}  // namespace
