// The canned animations on the virtual clock: timings, scales, curves' end points and completions.
#include "core/support/ScriptedRandom.h"
#include "engine/display/Shapes.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/SharedTransitionManager.h"
#include "shell/support/Frames.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using shell::AnimationParams;
using shell::AnimationProvider;

// GoogleTest makes a new fixture for each test, so the clock, the random draws, the block and the
// count start afresh. Time moves only when a test advances the frames.
class Animations : public ::testing::Test {
protected:
    static constexpr double kContentHeight = 568;

    shelltest::Frames frames;
    coretest::ScriptedRandom random;
    // Has to stay below frames and random: members are initialised in the order they are declared,
    // and this one is built from both.
    AnimationProvider animations{frames.transitions, random, kContentHeight};
    std::shared_ptr<engine::Rect> block = engine::Rect::create(40, 30);
    int completed = 0;

    // The callback points back at the fixture and adds to one shared count, so tests that run
    // several cases reset it between them.
    AnimationProvider::Completion counting() {
        return [this] { ++completed; };
    }
    // Sets nothing but the object, so that each test shows the provider's defaults except where it
    // fills in a field itself.
    AnimationParams on(std::shared_ptr<engine::DisplayObject> object) {
        AnimationParams params;
        params.displayObject = std::move(object);
        return params;
    }
};

TEST_F(Animations, BubblesJumpByThreeTenthsAndSettleBackOnTime) {
    struct Case {
        double scale;
        std::optional<int64_t> time;
        int64_t expectedTime;
    };
    // An empty time stands for the default of 500 ms. The scales show that the jump is added and
    // not multiplied: 0.5 becomes 0.8 and 2 becomes 2.3, at once, before any frame.
    for (const Case& c : std::vector<Case>{{1, {}, 500}, {0.5, {}, 500}, {2, 300, 300}}) {
        auto object = engine::Rect::create(20, 20);
        object->xScale = object->yScale = c.scale;
        completed = 0;
        auto params = on(object);
        params.time = c.time;
        animations.performAnimation(AnimationProvider::K_BUBBLES, params, counting());
        EXPECT_DOUBLE_EQ(object->xScale, c.scale + 0.3);
        EXPECT_DOUBLE_EQ(object->yScale, c.scale + 0.3);
        // Stops one 20 ms frame short of the end, so that finishing early and finishing late would
        // both fail.
        frames.advance(c.expectedTime - 20);
        EXPECT_EQ(completed, 0) << c.scale;
        EXPECT_NE(object->xScale, c.scale);  // an elastic return still swings just before the end
        frames.advance(20);
        EXPECT_EQ(completed, 1) << c.scale;
        EXPECT_EQ(object->xScale, c.scale);
        EXPECT_EQ(object->yScale, c.scale);
    }
}

TEST_F(Animations, BubblesAgainMidWayReturnToTheEnlargedScaleOfThatMoment) {
    animations.performAnimation(AnimationProvider::K_BUBBLES, on(block), counting());
    frames.advance(100);
    const double midWay = block->xScale;
    // The second call takes the current scale, still on its way back, as the one to return to. The
    // first animation is not stopped, so both complete; the second ends last, 600 ms after the
    // start, and its target stays.
    animations.performAnimation(AnimationProvider::K_BUBBLES, on(block), counting());
    EXPECT_DOUBLE_EQ(block->xScale, midWay + 0.3);
    frames.advance(600);
    EXPECT_EQ(completed, 2);
    EXPECT_DOUBLE_EQ(block->xScale, midWay);
}

TEST_F(Animations, ABounceGrowsToOnePointOneAndReturnsInTwoLinearSteps) {
    animations.performAnimation(AnimationProvider::K_BOUNCING, on(block), counting());
    // Growing from 1 to 1.1 takes 100 ms in a straight line, so 40 ms give 1 + 0.1 * 0.4 = 1.04.
    frames.advance(40);
    EXPECT_NEAR(block->xScale, 1.04, 1e-9);
    frames.advance(60);
    EXPECT_DOUBLE_EQ(block->xScale, 1.1);
    EXPECT_EQ(completed, 0);
    frames.advance(60);  // the return step is timed from the end of the first
    EXPECT_NEAR(block->xScale, 1.04, 1e-9);
    frames.advance(20);
    EXPECT_EQ(completed, 0);
    // Reaches 200 ms, two steps of 100. The completion belongs to the whole bounce and was not
    // called at the top.
    frames.advance(20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(block->xScale, 1);
    EXPECT_EQ(block->yScale, 1);
}

TEST_F(Animations, ABounceStepTakesTheGivenTime) {
    auto params = on(block);
    // The time is that of one step, not of the bounce: 200 puts the top at 200 ms and the end at
    // 400, with 380 still too early.
    params.time = 200;
    animations.performAnimation(AnimationProvider::K_BOUNCING, params, counting());
    frames.advance(200);
    EXPECT_DOUBLE_EQ(block->xScale, 1.1);
    frames.advance(180);
    EXPECT_EQ(completed, 0);
    frames.advance(20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(block->xScale, 1);
}

TEST_F(Animations, TwoBouncesFiftyMillisecondsApartEndAtTheScaleTheSecondFound) {
    animations.performAnimation(AnimationProvider::K_BOUNCING, on(block), counting());
    frames.advance(60);
    // After 60 ms the block stands at 1.06, which the second bounce takes as its resting scale.
    // The first ends at 200 ms and the second at 260, so 1.06 has the last word and the block does
    // not get back to 1.
    const double found = block->xScale;
    EXPECT_NEAR(found, 1.06, 1e-9);
    animations.performAnimation(AnimationProvider::K_BOUNCING, on(block), counting());
    frames.advance(1000);
    EXPECT_EQ(completed, 2);
    EXPECT_DOUBLE_EQ(block->xScale, found);
    EXPECT_NE(block->xScale, 1);
}

TEST_F(Animations, BouncesChainedFromTheirCompletionsAllRun) {
    int bounces = 0;
    // The function refers to itself and to the count by reference, so both must live until the
    // last bounce is over. Completions 1 to 3 each start another bounce and the fourth does not: 4
    // bounces of 200 ms fit into the 1000.
    std::function<void()> next = [&] {
        if (++bounces < 4) animations.performAnimation(AnimationProvider::K_BOUNCING, on(block), next);
    };
    animations.performAnimation(AnimationProvider::K_BOUNCING, on(block), next);
    frames.advance(1000);
    EXPECT_EQ(bounces, 4);
    EXPECT_EQ(block->xScale, 1);
    EXPECT_EQ(frames.transitions.runningCount(), 0u);
}

TEST_F(Animations, ACancelledReturnStepCallsCancelCallBackAndACancelledFirstStepNeither) {
    struct Case {
        int64_t cancelAt;
        int completions, cancels;
    };
    // 60 ms falls in the growing step, where neither callback is heard; 160 falls in the return
    // step, where only the cancel callback is; at 300 the bounce has long completed and there is
    // nothing to cancel.
    for (const Case& c : std::vector<Case>{{60, 0, 0}, {160, 0, 1}, {300, 1, 0}}) {
        completed = 0;
        int cancels = 0;
        auto params = on(block);
        params.cancelCallBack = [&] { ++cancels; };
        animations.performAnimation(AnimationProvider::K_BOUNCING, params, counting());
        frames.advance(c.cancelAt);
        frames.transitions.cancelAll();
        frames.advance(500);
        EXPECT_EQ(completed, c.completions) << c.cancelAt;
        EXPECT_EQ(cancels, c.cancels) << c.cancelAt;
    }
}

TEST_F(Animations, LeavingThePlayScreenEndsTheCataloguesAnimationsToo) {
    shelltest::LogLines lines;
    shell::VRKLog log{lines.sink()};
    // The registry works on the same transitions as the provider. The bounce is never handed to it
    // by name, yet stopping the game scene must end it.
    shell::SharedTransitionManager registry{frames.transitions, log};
    int cancels = 0;
    auto params = on(block);
    params.cancelCallBack = [&] { ++cancels; };
    animations.performAnimation(AnimationProvider::K_BOUNCING, params, counting());
    // 140 ms lies in the return step, the one whose cancelling is reported.
    frames.advance(140);
    registry.stopCurrentTransitionsForScene(shell::SharedTransitionManager::K_SCENE_GAME);
    frames.advance(500);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(Animations, AScreensLifelineStopsEveryStepAndEveryCompletion) {
    // Cut during the first step, and during the second step of the two-step kinds.
    struct Case {
        int kind;
        int64_t secondStep;
    };
    // The second times lie just past each kind's first step: 100 ms for the bounce, 300 for the
    // rise, 280 for the drop from the top. Bubbles have a single step, so 40 is simply used twice.
    for (const Case c : {Case{AnimationProvider::K_BUBBLES, 40}, Case{AnimationProvider::K_BOUNCING, 140},
                         Case{AnimationProvider::K_UP_AND_FALLDOWN, 340}, Case{AnimationProvider::K_APPEARS_FROM_TOP, 300}}) {
        const int kind = c.kind;
        for (const int64_t cutAt : {int64_t{40}, c.secondStep}) {
            engine::Lifeline screen;
            auto object = engine::Rect::create(20, 20);
            bool calledBack = false;
            completed = 0;
            auto params = on(object);
            // Only the drop from the top needs an arrival; without one it would throw instead of
            // starting.
            params.yArrival = 100;
            params.callBack = [&] { calledBack = true; };
            params.lifeline = screen.ref();
            animations.performAnimation(kind, params, counting());
            frames.advance(cutAt);
            screen.cut();
            // Where the object stood at the cut is kept, and 2000 ms later it must be there still,
            // which shows that no running or following step touched it.
            const double x = object->xScale, y = object->y;
            frames.advance(2000);
            EXPECT_EQ(completed, 0) << kind << " cut at " << cutAt;
            EXPECT_FALSE(calledBack) << kind << " cut at " << cutAt;
            EXPECT_EQ(object->xScale, x) << kind;
            EXPECT_EQ(object->y, y) << kind;
        }
    }
}

TEST_F(Animations, AppearsFromTopPassesItsRestingPlaceAndSettles) {
    block->y = -100;
    bool rested = false;
    auto params = on(block);
    params.yArrival = 200;
    params.time = 5000;  // ignored, as is the completion argument
    params.callBack = [&] { rested = true; };
    animations.performAnimation(AnimationProvider::K_APPEARS_FROM_TOP, params, counting());
    frames.advance(280);
    // The first step goes a tenth of the block's height too far: 3 of 30, so 203.
    EXPECT_DOUBLE_EQ(block->y, 200 + 0.1 * 30);
    // At 420 ms the block is still settling, as the second step lasts 150 ms after the first 280.
    frames.advance(140);
    EXPECT_FALSE(rested);
    frames.advance(20);  // 280 + 150 ms: the frame at 440 is the first past it
    EXPECT_TRUE(rested);
    EXPECT_EQ(block->y, 200);
    EXPECT_EQ(completed, 0);
}

TEST_F(Animations, AppearsFromTopWithoutYArrivalFailsBeforeAnythingMoves) {
    block->y = 42;
    try {
        // The exception must come before any transition is started, or the block would move
        // although the caller was told of a failure. The checks after the catch make sure of that.
        animations.performAnimation(AnimationProvider::K_APPEARS_FROM_TOP, on(block), counting());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "yArrival is not defined");
    }
    frames.advance(1000);
    EXPECT_EQ(block->y, 42);
    EXPECT_EQ(frames.transitions.runningCount(), 0u);
}

TEST_F(Animations, ABlockRisesTurnsAndFallsBelowTheScreen) {
    // Draws: rise angle (-40..40), fall time (700..800), fall angle (-20..20), from 1.
    random.push(71);  // 30 degrees
    // A draw counts from 1, so the value is the low end plus the draw less 1: 700 + 50 = 750 here,
    // -40 + 70 = 30 for the draw before and -20 + 5 = -15 for the one after.
    random.push(51);  // 750 ms
    random.push(6);   // -15 degrees
    block->y = 300;
    animations.performAnimation(AnimationProvider::K_UP_AND_FALLDOWN, on(block), counting());
    // Each bound is the number of values in a range with both ends counted, -40 to 40 being 81.
    // All three draws are made in this order during the call, before the first frame; another
    // order would hand the prepared numbers to the wrong values.
    EXPECT_EQ(random.bounds, (std::vector<int>{81, 101, 41}));
    frames.advance(300);
    EXPECT_DOUBLE_EQ(block->y, 300 - 15);  // half its height by default
    EXPECT_DOUBLE_EQ(block->rotation, 30);
    // The rise of 300 ms and the fall of 750 end at 1050. The frame at 1040 comes too early and
    // the one at 1060 is the first past it.
    frames.advance(740);
    EXPECT_EQ(completed, 0);
    frames.advance(20);
    EXPECT_EQ(completed, 1);
    // The fall ends a whole block height under the content, 568 + 30 = 598.
    EXPECT_DOUBLE_EQ(block->y, kContentHeight + 30);
    EXPECT_DOUBLE_EQ(block->rotation, -15);
}

TEST_F(Animations, ABlockRisesByTheGivenSize) {
    block->y = 300;
    auto params = on(block);
    params.pSizePop = 50;
    animations.performAnimation(AnimationProvider::K_UP_AND_FALLDOWN, params, counting());
    frames.advance(300);
    EXPECT_DOUBLE_EQ(block->y, 250);
    // The fall lasts 800 ms at most, so 1000 are enough whatever is drawn.
    frames.advance(1000);
    EXPECT_EQ(completed, 1);
}

TEST_F(Animations, SlidesEnterFromOffScreenWithAnOvershoot) {
    struct Case {
        int kind;
        std::optional<int64_t> time;
        int64_t expectedTime;
    };
    const std::vector<Case> cases = {{AnimationProvider::K_SLIDE_DOWN_OUTBACK, {}, 500},
                                     {AnimationProvider::K_SLIDE_RIGHT_OUTBACK, {}, 500},
                                     {AnimationProvider::K_SLIDE_RIGHT_OUTBACK, 800, 800}};
    for (const Case& c : cases) {
        auto view = engine::Rect::create(300, 50);
        view->x = 160;
        view->y = 120;
        completed = 0;
        auto params = on(view);
        params.time = c.time;
        animations.performAnimation(c.kind, params, counting());
        const bool vertical = c.kind == AnimationProvider::K_SLIDE_DOWN_OUTBACK;
        // The view is put at its start during the call, and only on the axis it slides along; the
        // next check holds the other axis in place.
        EXPECT_EQ(vertical ? view->y : view->x, -550);
        EXPECT_EQ(vertical ? view->x : view->y, vertical ? 160 : 120);
        double furthest = -1e9;
        // Steps frame by frame to 20 ms before the end, 24 frames for 500 ms, keeping the furthest
        // point. The end position alone could not show that the view went past it.
        for (int64_t t = 0; t < c.expectedTime - 20; t += 20) {
            frames.advance(20);
            furthest = std::max(furthest, vertical ? view->y : view->x);
        }
        EXPECT_EQ(completed, 0);
        EXPECT_GT(furthest, vertical ? 120 : 160) << "an out-back curve passes its end";
        frames.advance(20);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(view->x, 160);
        EXPECT_EQ(view->y, 120);
    }
}

// Slides refuse a missing object with an exception, whereas the kinds in the next test let it pass
// in silence.
TEST_F(Animations, SlidesRequireAnObject) {
    for (int kind : {AnimationProvider::K_SLIDE_DOWN_OUTBACK, AnimationProvider::K_SLIDE_RIGHT_OUTBACK}) {
        EXPECT_THROW(animations.performAnimation(kind, AnimationParams{}, counting()), std::invalid_argument);
    }
}

TEST_F(Animations, WithoutAnObjectOrWithAnotherKindNothingHappens) {
    AnimationParams none;
    // The arrival is filled in so that the drop from the top cannot fail for lack of it, leaving
    // the missing object as the only thing tested.
    none.yArrival = 10;
    for (int kind : {AnimationProvider::K_APPEARS_FROM_TOP, AnimationProvider::K_UP_AND_FALLDOWN,
                     AnimationProvider::K_BOUNCING, AnimationProvider::K_BUBBLES}) {
        EXPECT_NO_THROW(animations.performAnimation(kind, none, counting())) << kind;
    }
    // Numbers without an animation here do not call the completion either, so a caller must not
    // wait for it after passing one of them.
    for (int kind : {0, 1, 3, 5, 7, 12, 16, 19, -2}) {
        animations.performAnimation(kind, on(block), counting());
    }
    frames.advance(2000);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(block->xScale, 1);
    EXPECT_EQ(block->y, 0);
    // The rise and fall was asked for without an object too, so this shows that the object is
    // checked before any number is drawn.
    EXPECT_TRUE(random.bounds.empty());
}

TEST_F(Animations, AnObjectRemovedMidWayStopsItsAnimationQuietly) {
    animations.performAnimation(AnimationProvider::K_BOUNCING, on(block), counting());
    frames.advance(40);
    // The object goes away during the growing step. The animation must end by itself, with neither
    // a completion nor an error from a frame that still reaches for it.
    block->destroy();
    frames.advance(500);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(frames.errors.empty());
}

}  // namespace
