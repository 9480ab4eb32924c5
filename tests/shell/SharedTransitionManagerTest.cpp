// Transitions filed by scene key; the play screen's stop cancels every running transition.
#include "engine/display/Shapes.h"
#include "game/shell/SharedTransitionManager.h"
#include "shell/support/Frames.h"
#include "shell/support/KeyNumbers.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

namespace {

using shell::SharedTransitionManager;

// Runs scene transitions against a frame clock that the tests move by hand, and reads the moved
// object, the callbacks and the log afterwards. The registry starts its work on
// frames.transitions, so a transition started there directly runs beside the filed ones without
// belonging to a scene. Each test starts transitions, advances the frames and only then looks at
// the values, because nothing moves between two calls of advance. The members are built in the
// order they stand in: the log needs the sink of lines, and the registry needs both the frames and
// the log.
class TransitionRegistry : public ::testing::Test {
protected:
    shelltest::Frames frames;
    shelltest::LogLines lines;
    shell::VRKLog log{lines.sink(), shell::VRKLog::K_DEBUG};
    SharedTransitionManager transitions{frames.transitions, log};
    std::shared_ptr<engine::Rect> box = engine::Rect::create(10, 10);

    static engine::TweenParams params(int64_t time) {
        engine::TweenParams p;
        p.time = time;
        return p;
    }
};

TEST_F(TransitionRegistry, ToMovesEveryGivenValue) {
    auto p = params(200);
    p.x = 100;
    p.alpha = 0.5;
    p.rotation = 90;
    bool completed = false;
    p.onComplete = [&](engine::DisplayObject&) { completed = true; };
    transitions.to(SharedTransitionManager::K_SCENE_HOME, box, p);
    // Half of the 200 has passed, so x stands halfway between 0 and 100. The midpoint is
    // calculated and gets a tolerance, while the end values must be hit exactly.
    frames.advance(100);
    EXPECT_NEAR(box->x, 50, 1e-9);
    frames.advance(100);
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(box->alpha, 0.5);
    EXPECT_EQ(box->rotation, 90);
    EXPECT_TRUE(completed);
}

TEST_F(TransitionRegistry, TheNamedWrappersMoveOnlyTheirOwnValues) {
    // The columns after start are the alpha before the run and the five values expected after it.
    // Every wrapper receives the same parameters, so a value that leaks through shows up: moveTo
    // may take over 40 and 60 but must leave the scale at 1.
    struct Case {
        const char* name;
        engine::TweenHandle (SharedTransitionManager::*start)(shell::TransitionKey, const SharedTransitionManager::Target&, engine::TweenParams);
        double alphaBefore, x, y, alpha, xScale, yScale;
    };
    const std::vector<Case> cases = {
        {"fadeIn", &SharedTransitionManager::fadeIn, 0, 0, 0, 1, 1, 1},
        {"fadeOut", &SharedTransitionManager::fadeOut, 1, 0, 0, 0, 1, 1},
        {"moveTo", &SharedTransitionManager::moveTo, 1, 40, 60, 1, 1, 1},
        {"scaleTo", &SharedTransitionManager::scaleTo, 1, 0, 0, 1, 2, 3},
    };
    for (const auto& c : cases) {
        auto object = engine::Rect::create(10, 10);
        // A fade needs a distance to cover: fadeIn starts at 0 and must end at 1, fadeOut the
        // other way round.
        object->alpha = c.alphaBefore;
        auto p = params(100);
        p.x = 40;
        p.y = 60;
        p.alpha = 0.25;  // ignored by every wrapper: they set their own
        p.xScale = 2;
        p.yScale = 3;
        (transitions.*c.start)(SharedTransitionManager::K_SCENE_GAME, object, p);
        frames.advance(100);
        EXPECT_EQ(object->x, c.x) << c.name;
        EXPECT_EQ(object->y, c.y) << c.name;
        EXPECT_EQ(object->alpha, c.alpha) << c.name;
        EXPECT_EQ(object->xScale, c.xScale) << c.name;
        EXPECT_EQ(object->yScale, c.yScale) << c.name;
    }
}

TEST_F(TransitionRegistry, StoppingTheGameKeyCancelsEveryRunningTransition) {
    auto filedElsewhere = engine::Rect::create(10, 10);
    auto unfiled = engine::Rect::create(10, 10);
    auto p = params(1000);
    p.x = 100;
    int cancelled = 0;
    p.onCancel = [&](engine::DisplayObject&) { ++cancelled; };
    transitions.to(SharedTransitionManager::K_SCENE_HOME, filedElsewhere, p);
    transitions.to(SharedTransitionManager::K_SCENE_GAME, box, p);
    frames.transitions.to(unfiled, p);
    frames.advance(200);
    transitions.stopCurrentTransitionsForScene(SharedTransitionManager::K_SCENE_GAME);
    EXPECT_EQ(cancelled, 3);
    EXPECT_TRUE(transitions.transitionsForScene(SharedTransitionManager::K_SCENE_GAME).empty());
    // All three transitions began in the same frame with the same parameters, so one position
    // serves for all of them. Another 1000 would have carried a surviving transition to x = 100.
    const double stoppedAt = box->x;
    frames.advance(1000);
    EXPECT_EQ(box->x, stoppedAt);
    EXPECT_EQ(filedElsewhere->x, stoppedAt);
    EXPECT_EQ(unfiled->x, stoppedAt);
    EXPECT_EQ(frames.transitions.runningCount(), 0u);
    EXPECT_TRUE(lines.saw("TRY TO STOP CURRENT TRANSITION FOR SCENE: 2"));
}

TEST_F(TransitionRegistry, AnUnknownKeyStartsTheTransitionAndThenFailsTheCheck) {
    // The accepted keys are 1 to 13, so these lie just below the range, just above it and in the
    // negative numbers.
    for (const auto key : shelltest::keysNumbered<shell::TransitionKey>({0, 14, -3})) {
        auto object = engine::Rect::create(10, 10);
        auto p = params(100);
        p.x = 10;
        try {
            transitions.moveTo(key, object, p);
            ADD_FAILURE() << shell::keyNumber(key) << " was accepted";
        } catch (const shell::RegistryError& e) {
            EXPECT_STREQ(e.what(), "you are not supposed to integrate a transition in a not recorgnize context");
        }
        // The exception does not undo the start: the object still travels to x = 10, so a caller
        // that catches the error has a running transition that no scene list holds.
        frames.advance(100);
        EXPECT_EQ(object->x, 10) << shell::keyNumber(key);
        EXPECT_THROW(transitions.stopCurrentTransitionsForScene(key), shell::RegistryError);
    }
}

TEST_F(TransitionRegistry, EveryKeyOfTheTableIsAccepted) {
    for (const auto key : shelltest::keysNumbered<shell::TransitionKey>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})) {
        EXPECT_NO_THROW(transitions.fadeIn(key, box, params(10))) << shell::keyNumber(key);
    }
    // All thirteen calls fade the same box, yet each is filed under its own key, so this list
    // holds one entry and not thirteen.
    EXPECT_EQ(transitions.transitionsForScene(SharedTransitionManager::K_SCENE_STORE).size(), 1u);
}

TEST_F(TransitionRegistry, FinishedTransitionsAreDroppedAsNewOnesAreFiled) {
    for (int i = 0; i < 20; ++i) transitions.fadeOut(SharedTransitionManager::K_SCENE_MORE_GAME, box, params(20));
    frames.advance(40);
    transitions.fadeIn(SharedTransitionManager::K_SCENE_MORE_GAME, box, params(500));
    // The twenty fade-outs of 20 were over after 40. Had they been kept, the list would now hold
    // 21 entries and would grow with every visit to the scene.
    EXPECT_EQ(transitions.transitionsForScene(SharedTransitionManager::K_SCENE_MORE_GAME).size(), 1u);
}

}  // namespace
