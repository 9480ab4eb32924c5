/*
 * Steps a Transitions object through virtual time and checks the property values, callbacks and
 * counts that tweens leave behind. A test creates its tweens, calls startFrame() for a first
 * update at the current time, then frames(n) to move on by n * 20 ms with an update after each
 * step. Tweens count from that first update, so skipping startFrame() would shift every expected
 * value. Callbacks write to a log, and exceptions thrown in them arrive in the error list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Transitions.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/testing/VirtualClock.h"

using namespace engine;

namespace {

class TransitionsTest : public ::testing::Test {
protected:
    // The clock advances before each update, so after startFrame() a call with n = 5 leaves tweens
    // at exactly 100 ms.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(20);
            tweens.update(clock.nowMs());
        }
    }
    // The first update of a frame in which the tweens were made.
    void startFrame() { tweens.update(clock.nowMs()); }

    // The clock and the error list stand before the tweens because the tweens are built with the
    // clock and report into the list.
    harness::VirtualClock clock;
    std::vector<UnhandledError> errors;
    Transitions tweens{clock, [this](const UnhandledError& e) { errors.push_back(e); }};
    std::shared_ptr<Rect> box = Rect::create(10, 10);
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TransitionsTest, MovesEveryGivenPropertyAndEndsOnExactValues) {
    box->x = 10;
    box->rotation = 5;
    tweens.to(box, {.x = 110, .alpha = 0.25, .xScale = 2, .yScale = 3, .rotation = -40, .time = 300,
                    .easing = easing::outExpo, .onComplete = [&](DisplayObject&) { log.push_back("done"); }});
    startFrame();
    frames(14);  // 280 ms: not there yet
    EXPECT_LT(box->x, 110);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(box->x, 110);  // exact: outExpo alone would stop short
    EXPECT_EQ(box->alpha, 0.25);
    EXPECT_EQ(box->xScale, 2);
    EXPECT_EQ(box->yScale, 3);
    EXPECT_EQ(box->rotation, -40);
    EXPECT_EQ(box->y, 0) << "properties not given stay as they are";
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TransitionsTest, FollowsItsEasingOnTheWay) {
    struct Case {
        Easing easing;
        double atHalf;
    };
    // 10 frames are 200 of 400 ms, so progress is 0.5: linear gives 50, inQuad 0.25 * 100 = 25,
    // and outQuad 1 - 0.25 = 0.75, so 75.
    for (const Case c : {Case{easing::linear, 50}, Case{easing::inQuad, 25}, Case{easing::outQuad, 75}}) {
        box->x = 0;
        tweens.to(box, {.x = 100, .time = 400, .easing = c.easing});
        startFrame();
        frames(10);
        EXPECT_NEAR(box->x, c.atHalf, 1e-9);
        // Runs the tween to its end, so that it no longer writes x when the next case resets it to
        // 0.
        frames(10);
    }
}

TEST_F(TransitionsTest, DefaultsToHalfASecond) {
    tweens.to(box, {.y = 50, .onComplete = [&](DisplayObject&) { log.push_back("at " + std::to_string(clock.nowMs())); }});
    startFrame();
    // 600 ms leaves room beyond the end; the callback records the clock itself, so a default other
    // than 500 ms would show in the log.
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"at 500"}));
}

TEST_F(TransitionsTest, ReadsStartValuesWhenItStartsAfterItsDelay) {
    box->x = 0;
    tweens.to(box, {.x = 100, .time = 200, .delay = 100});
    startFrame();
    frames(2);  // 40 ms: waiting
    box->x = 60;  // moved by someone else before the tween starts
    frames(3);    // 100 ms: starts from 60
    EXPECT_EQ(box->x, 60);
    frames(5);  // 200 ms: halfway
    // Halfway from 60 to 100 is 80; a start value read at creation would have given 50.
    EXPECT_NEAR(box->x, 80, 1e-9);
    frames(5);
    EXPECT_EQ(box->x, 100);
}

TEST_F(TransitionsTest, ZeroTimeJumpsToTheEndAtOnce) {
    tweens.to(box, {.alpha = 0, .time = 0, .onComplete = [&](DisplayObject&) { log.push_back("done"); }});
    // The clock hasn't moved: the first update alone both applies the end value and runs the
    // completion.
    startFrame();
    EXPECT_EQ(box->alpha, 0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TransitionsTest, CancelStopsWhereItIsAndRunsOnCancelOnce) {
    auto handle = tweens.to(box, {.x = 100, .time = 200,
                                  .onComplete = [&](DisplayObject&) { log.push_back("complete"); },
                                  .onCancel = [&](DisplayObject&) { log.push_back("cancel"); }});
    startFrame();
    frames(5);
    const double where = box->x;
    EXPECT_TRUE(tweens.cancel(handle));
    // The second cancel finds nothing running, returns false and must not run onCancel again.
    EXPECT_FALSE(tweens.cancel(handle));
    frames(10);
    EXPECT_EQ(box->x, where);
    EXPECT_EQ(log, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(TransitionsTest, CancellingAFinishedTweenDoesNothing) {
    auto handle = tweens.to(box, {.x = 100, .time = 20, .onCancel = [&](DisplayObject&) { log.push_back("cancel"); }});
    startFrame();
    frames(2);
    EXPECT_FALSE(tweens.cancel(handle));
    EXPECT_TRUE(log.empty());
}

TEST_F(TransitionsTest, CancelTagAndCancelAllReachOnlyRunningTweens) {
    auto other = Rect::create(1, 1);
    tweens.to(box, {.x = 1, .time = 100, .tag = "nudge", .onCancel = [&](DisplayObject&) { log.push_back("a"); }});
    tweens.to(other, {.x = 1, .time = 100, .tag = "nudge", .onCancel = [&](DisplayObject&) { log.push_back("b"); }});
    tweens.to(box, {.y = 1, .time = 100, .tag = "other", .onCancel = [&](DisplayObject&) { log.push_back("c"); }});
    // With time 0 this one ends in startFrame(), so cancelAll() counts just the "c" tween and
    // "ended" never enters the log.
    tweens.to(box, {.y = 1, .time = 0, .onCancel = [&](DisplayObject&) { log.push_back("ended"); }});
    startFrame();
    EXPECT_EQ(tweens.cancelTag("nudge"), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tweens.cancelAll(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TransitionsTest, ATweenCancelledFromAnotherOnesCompletionInTheSameFrameStaysPut) {
    auto other = Rect::create(1, 1);
    TweenHandle victim;
    // The victim's handle is captured by reference because it is assigned after this tween is
    // made. This tween is also made first, so its completion runs before the victim takes its last
    // step in the same update.
    tweens.to(box, {.x = 10, .time = 100, .onComplete = [&](DisplayObject&) { tweens.cancel(victim); }});
    victim = tweens.to(other, {.x = 10, .time = 100, .onComplete = [&](DisplayObject&) { log.push_back("victim done"); },
                               .onCancel = [&](DisplayObject&) { log.push_back("victim cancelled"); }});
    startFrame();
    frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"victim cancelled"}));
    EXPECT_LT(other->x, 10) << "the cancelled tween's last step was not applied";
}

TEST_F(TransitionsTest, ChainsFromCompletionAndCancelsItselfFromItsCallback) {
    int bounces = 0;
    // A std::function can call itself through the reference it captures; it and the counter must
    // stay alive until the last tween of the chain has completed.
    std::function<void()> bounce = [&] {
        // The counter picks the end value: 1.1, 1.0, 1.1, 1.0 for counts 0 to 3. The fourth
        // completion raises it to 4 and starts no more, which leaves the scale at 1.0.
        tweens.to(box, {.xScale = bounces % 2 ? 1.0 : 1.1, .time = 100, .onComplete = [&](DisplayObject&) {
                            if (++bounces < 4) bounce();
                        }});
    };
    bounce();
    startFrame();
    // Four tweens need 400 ms; the other 100 ms allow each follow-up to start a frame late.
    frames(25);
    EXPECT_EQ(bounces, 4);
    EXPECT_EQ(box->xScale, 1.0);

    TweenHandle self;
    self = tweens.to(box, {.x = 100, .time = 100, .onComplete = [&](DisplayObject&) {
                               log.push_back("complete");
                               // By the time its completion runs, a tween no longer counts as
                               // running, so cancelling itself returns false.
                               EXPECT_FALSE(tweens.cancel(self));
                           }});
    startFrame();
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(TransitionsTest, ATargetThatGoesAwayStopsItsTweensWithoutCallbacks) {
    auto group = Group::create();
    auto inside = group->insert(Rect::create(5, 5));
    auto released = Rect::create(5, 5);
    std::weak_ptr<Rect> watch = released;
    // Two ways of going away: "inside" is destroyed with its group while this test still holds a
    // pointer to it, and "released" loses its last owner.
    for (auto* target : {&inside, &released})
        tweens.to(*target, {.x = 50, .time = 100, .onComplete = [&](DisplayObject&) { log.push_back("complete"); },
                            .onCancel = [&](DisplayObject&) { log.push_back("cancel"); }});
    startFrame();
    frames(2);
    group->destroy();
    released.reset();
    EXPECT_TRUE(watch.expired()) << "a tween does not keep its target alive";
    frames(10);
    EXPECT_EQ(tweens.cancelAll(), 0u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TransitionsTest, ATweenOfADestroyedObjectHasStoppedAtOnce) {
    auto handle = tweens.to(box, {.x = 50, .time = 100, .onCancel = [&](DisplayObject&) { log.push_back("cancel"); }});
    startFrame();
    frames(2);
    box->destroy();  // still held here, but gone for good
    // Checked without another update: destroying the target ends its tween right away, so the
    // handle and the count don't wait for the next frame.
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(tweens.runningCount(), 0u);
    EXPECT_FALSE(tweens.cancel(handle)) << "nothing was left to cancel";
    EXPECT_EQ(tweens.cancelAll(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(TransitionsTest, ACutLifelineStopsTheTweenQuietly) {
    Lifeline scene;
    tweens.to(box, {.x = 50, .time = 100, .onComplete = [&](DisplayObject&) { log.push_back("complete"); },
                    .lifeline = scene.ref()});
    startFrame();
    frames(2);
    // The box itself lives on here; cutting the lifeline alone ends the tween, for callbacks that
    // belong to something shorter-lived than their target.
    scene.cut();
    frames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(box->x, 50);
}

TEST_F(TransitionsTest, TwoTweensOfOnePropertyLetTheLaterWin) {
    tweens.to(box, {.x = 100, .time = 200});
    // Doesn't cancel the first tween: both write x, and the one made later has the last word, so x
    // ends at -100.
    tweens.to(box, {.x = -100, .time = 200});
    startFrame();
    frames(10);
    EXPECT_EQ(box->x, -100);
}

TEST_F(TransitionsTest, AnErrorInACompletionIsReportedAndTheOthersFinish) {
    auto other = Rect::create(1, 1);
    tweens.to(box, {.x = 1, .time = 20, .onComplete = [](DisplayObject&) { throw std::logic_error("bad tween"); }});
    // Made after the failing tween and due in the same frame, so reaching 7 shows that the
    // exception didn't cut the update short.
    tweens.to(other, {.x = 7, .time = 20});
    startFrame();
    frames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "bad tween");
    EXPECT_EQ(other->x, 7);
}
