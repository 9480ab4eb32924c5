/*
 * Drives SceneManager through scene changes, overlays, removals and effects, and checks the order
 * of the lifecycle calls. RecordingScene writes a line into the shared log for every handler call,
 * and take() hands that log over and empties it, so an expectation covers just the steps since the
 * last one. Time stands still until frames() advances the virtual clock and updates the manager; a
 * change without an effect is complete when the call returns. The last test builds its own manager
 * to see what its destruction releases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Transitions.h"
#include "engine/core/MainQueue.h"
#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/VirtualClock.h"
#include "engine/time/Timers.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

std::string phaseName(ScenePhase p) { return p == ScenePhase::will ? "will" : "did"; }

// Logs every lifecycle call as "<scene> <handler> [<phase>] [parent=<name>] [params=<text>]",
// and runs an optional hook inside each handler.
class RecordingScene : public Scene {
public:
    using Hook = std::function<void(RecordingScene&, const std::string& what, const SceneEvent&)>;
    RecordingScene(Log& log, Hook hook) : log_(log), hook_(std::move(hook)) {}

    void create(const SceneEvent& e) override { record("create", e, false); }
    void show(const SceneEvent& e) override { record("show " + phaseName(e.phase), e, true); }
    void hide(const SceneEvent& e) override { record("hide " + phaseName(e.phase), e, true); }
    void destroy(const SceneEvent& e) override { record("destroy", e, false); }

private:
    // The line is logged before the hook runs, so whatever the hook sets off shows up after it.
    // The closing "returns" line is written just for scenes with a hook, and is skipped when the
    // hook throws; the tests use it to tell work done inside a handler from work put off until it
    // has returned.
    void record(const std::string& what, const SceneEvent& e, bool) {
        std::string line = sceneName() + " " + what;
        if (e.parent) line += " parent=" + e.parent->sceneName();
        if (auto p = e.paramsAs<std::string>()) line += " params=" + *p;
        log_.push_back(line);
        if (hook_) hook_(*this, what, e);
        if (hook_) log_.push_back(sceneName() + " " + what + " returns");
    }
    // A reference to the test's log, which must outlive every handler call.
    Log& log_;
    Hook hook_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void add(const std::string& name, RecordingScene::Hook hook = {}) {
        // The hook is looked up when the scene is made, not when it is registered, and an entry in
        // hooks wins over the argument. A scene that was destroyed passes through here again on
        // its next entry. Looking up a name without a hook adds an empty one, which counts as
        // false.
        scenes.registerScene(name, [this, name, hook] { return std::make_shared<RecordingScene>(log, hooks[name] ? hooks[name] : hook); });
    }
    // The clock must move before the update, so that n frames end with the manager having seen n *
    // 20 ms: a 400 ms effect ends in the 20th frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(20);
            scenes.update(clock.nowMs());
        }
    }
    Log take() {
        Log out = std::move(log);
        // A moved-from vector has an unspecified content, so it is emptied explicitly before the
        // next steps write to it.
        log.clear();
        return out;
    }

    harness::VirtualClock clock;
    std::shared_ptr<Stage> stage = Stage::create();
    std::vector<UnhandledError> errors;
    // Members are built in order of declaration, so clock and stage have to come before the
    // manager that is given them. The content area sets how far slides travel: 320 across, 480 up
    // or down.
    SceneManager scenes{clock, *stage, ContentArea{320, 480}, [this](const UnhandledError& e) { errors.push_back(e); }};
    std::map<std::string, RecordingScene::Hook> hooks;
    // Destroyed before scenes, being declared after it, so no handler may log while the manager is
    // being destroyed; the SceneManagerEnd test checks that rule.
    Log log;
};

}  // namespace

TEST_F(SceneManagerTest, GotoRunsTheLifecycleInOrder) {
    add("home");
    add("list");
    scenes.gotoScene("home", {.params = std::string("first")});
    EXPECT_EQ(take(), (Log{"home create params=first", "home show will params=first", "home show did params=first"}));

    // The new scene is created before the old one hears that it is leaving, and the two "will"
    // calls come before the two "did" calls. The parameters go to the scene entered, not to the
    // one left.
    scenes.gotoScene("list", {.params = std::string("p")});
    EXPECT_EQ(take(), (Log{"list create params=p", "home hide will", "list show will params=p", "home hide did",
                           "list show did params=p"}));
    EXPECT_EQ(scenes.getSceneName(SceneSlot::current), "list");
    EXPECT_EQ(scenes.getSceneName(SceneSlot::previous), "home");
    EXPECT_TRUE(scenes.getScene("home")) << "a scene that is left stays alive until removed";
    EXPECT_EQ(scenes.getScene("home")->view().parent(), nullptr) << "but its view leaves the stage";
    EXPECT_EQ(scenes.getScene("list")->view().parent(), &stage->sceneLayer());

    // No parameters are given this time, and none are left over from the first visit.
    scenes.gotoScene("home");
    EXPECT_EQ(take(), (Log{"list hide will", "home show will", "list hide did", "home show did"}))
        << "a scene that still exists is not created again";
}

TEST_F(SceneManagerTest, GoingToTheCurrentSceneDoesNothing) {
    add("home");
    scenes.gotoScene("home");
    take();
    scenes.gotoScene("home");
    EXPECT_TRUE(take().empty());
}

TEST_F(SceneManagerTest, AnUnknownSceneIsTheCallersError) {
    // The exception comes straight out of the call instead of going to the error handler, unlike
    // one thrown by a scene's own handler.
    EXPECT_THROW(scenes.gotoScene("nowhere"), std::invalid_argument);
    EXPECT_THROW(scenes.showOverlay("nowhere"), std::invalid_argument);
}

TEST_F(SceneManagerTest, OverlaysCarryTheirParentAndAreDestroyedWhenHidden) {
    add("play");
    add("win");
    scenes.gotoScene("play");
    take();
    scenes.showOverlay("win", {.isModal = true, .params = std::string("w")});
    EXPECT_EQ(take(), (Log{"win create parent=play params=w", "win show will parent=play params=w",
                           "win show did parent=play params=w"}));
    EXPECT_EQ(scenes.getSceneName(SceneSlot::overlay), "win");
    // Holding the view keeps the object around after the overlay is destroyed, so that it can
    // still be asked whether it was.
    auto view = scenes.getScene("win")->viewPtr();
    EXPECT_EQ(view->parent(), &stage->overlayLayer());
    // Comes from isModal in the request above.
    EXPECT_TRUE(view->touchShield);

    scenes.hideOverlay();
    // hideOverlay was given no parameters, so the "w" from the showing is absent here.
    EXPECT_EQ(take(), (Log{"win hide will parent=play", "win hide did parent=play", "win destroy"}));
    EXPECT_EQ(scenes.getSceneName(SceneSlot::overlay), "");
    EXPECT_EQ(scenes.getScene("win"), nullptr);
    EXPECT_TRUE(view->isDestroyed());

    scenes.showOverlay("win");
    EXPECT_EQ(take().front(), "win create parent=play") << "the next overlay is made afresh";
}

TEST_F(SceneManagerTest, AnOverlayShownOverAnotherReplacesIt) {
    add("play");
    add("tutorial");
    add("popup");
    scenes.gotoScene("play");
    scenes.showOverlay("tutorial");
    take();
    scenes.showOverlay("popup");
    // The old overlay is gone completely, destroy included, before the new one is created; the two
    // are never on show together.
    EXPECT_EQ(take(), (Log{"tutorial hide will parent=play", "tutorial hide did parent=play", "tutorial destroy",
                           "popup create parent=play", "popup show will parent=play", "popup show did parent=play"}));
}

TEST_F(SceneManagerTest, LeavingASceneTakesItsOverlayAlong) {
    add("play");
    add("tutorial");
    add("list");
    scenes.gotoScene("play");
    scenes.showOverlay("tutorial");
    take();
    scenes.gotoScene("list");
    // The overlay finishes first, even before the next scene is created, so its parent is still
    // current while its hide handlers run.
    EXPECT_EQ(take(), (Log{"tutorial hide will parent=play", "tutorial hide did parent=play", "tutorial destroy",
                           "list create", "play hide will", "list show will", "play hide did", "list show did"}));
}

TEST_F(SceneManagerTest, RemoveSceneDestroysAtOnceAndCutsTheLifeline) {
    add("home");
    add("list");
    scenes.gotoScene("home");
    scenes.gotoScene("list");
    // Taken before the removal because getScene gives null afterwards. The view and lifeline are
    // checked while this pointer is still held, so they end through the removal and not by letting
    // go of the scene.
    auto home = scenes.getScene("home");
    auto lifeline = home->lifeline();
    take();
    scenes.removeScene("home");
    EXPECT_EQ(take(), (Log{"home destroy"}));
    EXPECT_TRUE(lifeline.expired());
    EXPECT_TRUE(home->view().isDestroyed());
    EXPECT_EQ(scenes.getScene("home"), nullptr);
    // Removing a scene a second time, or one that was registered nowhere, is quietly ignored and
    // creates nothing.
    scenes.removeScene("home");
    scenes.removeScene("never-made");
    EXPECT_TRUE(take().empty());
    scenes.gotoScene("home");
    EXPECT_EQ(take().front(), "home create") << "a removed scene is made afresh";
}

TEST_F(SceneManagerTest, ASceneMayRemoveTheSceneItIsEnteredFromInItsCreate) {
    add("play");
    hooks["list"] = [this](RecordingScene&, const std::string& what, const SceneEvent&) {
        // By the time create runs the slots have already moved on, so "previous" names the scene
        // being left.
        if (what == "create") scenes.removeScene(scenes.getSceneName(SceneSlot::previous));
    };
    add("list");
    scenes.gotoScene("play");
    take();
    scenes.gotoScene("list");
    EXPECT_EQ(take(), (Log{"list create", "play destroy", "list create returns", "list show will",
                           "list show will returns", "list show did", "list show did returns"}))
        << "the removed scene gets no hide events; its destroy runs before create returns";
    // The slot keeps the name although the scene behind it no longer exists, so a name from here
    // does not promise that getScene finds anything.
    EXPECT_EQ(scenes.getSceneName(SceneSlot::previous), "play");
}

TEST_F(SceneManagerTest, ASceneChangeAskedForInsideAHandlerWaitsForItToReturn) {
    // Both requests are made while a splash handler is running. They are carried out in the order
    // asked once the whole entry of splash is over: first the popup, although it was asked for in
    // create, then the change to home, which takes the popup away again.
    hooks["splash"] = [this](RecordingScene&, const std::string& what, const SceneEvent&) {
        if (what == "show did") scenes.gotoScene("home");
        if (what == "create") scenes.showOverlay("popup");
    };
    add("splash");
    add("home");
    add("popup");
    scenes.gotoScene("splash");
    // No frames were run: the outer gotoScene works off the waiting requests before it returns.
    const Log got = take();
    const Log expected{"splash create",         "splash create returns",  "splash show will",
                       "splash show will returns", "splash show did",     "splash show did returns",
                       "popup create parent=splash", "popup show will parent=splash", "popup show did parent=splash",
                       "popup hide will parent=splash", "popup hide did parent=splash", "popup destroy",
                       "home create",           "splash hide will",       "splash hide will returns",
                       "home show will",        "splash hide did",        "splash hide did returns",
                       "home show did"};
    EXPECT_EQ(got, expected);
}

TEST_F(SceneManagerTest, FadeOutThenInOverItsTime) {
    add("a");
    add("b");
    scenes.gotoScene("a");
    take();
    // The time is split in two: a fades from 1 to 0 in the first 200 ms, then b from 0 to 1 in the
    // last 200 ms. At 100 ms a is at 0.5, and at 300 ms b is.
    scenes.gotoScene("b", {.effect = SceneEffect::fade, .time = 400});
    // With an effect the "did" calls are held back until it ends; the "will" calls come at once.
    EXPECT_EQ(take(), (Log{"b create", "a hide will", "b show will"}));
    auto a = scenes.getScene("a")->viewPtr();
    auto b = scenes.getScene("b")->viewPtr();
    EXPECT_TRUE(stage->touchesBlocked());
    frames(5);  // 100 ms: a half gone, b not yet
    EXPECT_NEAR(a->alpha, 0.5, 1e-9);
    EXPECT_NEAR(b->alpha, 0, 1e-9);
    frames(10);  // 300 ms
    EXPECT_NEAR(a->alpha, 0, 1e-9);
    EXPECT_NEAR(b->alpha, 0.5, 1e-9);
    EXPECT_TRUE(take().empty());
    frames(5);  // 400 ms
    EXPECT_EQ(take(), (Log{"a hide did", "b show did"}));
    EXPECT_EQ(b->alpha, 1);
    EXPECT_EQ(a->alpha, 1) << "a view that leaves is left as it was, for its next entry";
    EXPECT_FALSE(stage->touchesBlocked());
}

TEST_F(SceneManagerTest, CrossFadeAndSlidesMoveBothScenes) {
    struct Case {
        SceneEffect effect;
        double inX, inY, inAlpha, outX, outY, outAlpha;  // at half time
    };
    // Slides ease out (quadratic): half the time covers three quarters of the way.
    const Case cases[] = {
        {SceneEffect::crossFade, 0, 0, 0.5, 0, 0, 0.5},
        {SceneEffect::slideLeft, 80, 0, 1, -240, 0, 1},
        {SceneEffect::slideRight, -80, 0, 1, 240, 0, 1},
        {SceneEffect::slideUp, 0, 120, 1, 0, -360, 1},
        {SceneEffect::slideDown, 0, -120, 1, 0, 360, 1},
    };
    add("a");
    add("b");
    scenes.gotoScene("a");
    for (const auto& c : cases) {
        // Every case leaves the other scene current, so the two views swap roles from one case to
        // the next. A view that left displaced or faded would spoil the case after it.
        const std::string to = scenes.getSceneName(SceneSlot::current) == "a" ? "b" : "a";
        const std::string from = to == "a" ? "b" : "a";
        scenes.gotoScene(to, {.effect = c.effect, .time = 200});
        frames(5);
        const auto in = scenes.getScene(to)->viewPtr();
        const auto out = scenes.getScene(from)->viewPtr();
        EXPECT_NEAR(in->x, c.inX, 1e-9);
        EXPECT_NEAR(in->y, c.inY, 1e-9);
        EXPECT_NEAR(in->alpha, c.inAlpha, 1e-9);
        EXPECT_NEAR(out->x, c.outX, 1e-9);
        EXPECT_NEAR(out->y, c.outY, 1e-9);
        EXPECT_NEAR(out->alpha, c.outAlpha, 1e-9);
        frames(5);
        // Compared exactly, since the end of an effect must put the view in its place and not
        // merely close to it.
        EXPECT_EQ(in->x, 0);
        EXPECT_EQ(in->y, 0);
    }
}

TEST_F(SceneManagerTest, OverlayEffectsMoveOnlyTheOverlay) {
    add("play");
    add("win");
    scenes.gotoScene("play");
    scenes.showOverlay("win", {.effect = SceneEffect::fade, .time = 200});
    auto view = scenes.getScene("win")->viewPtr();
    frames(5);
    EXPECT_NEAR(view->alpha, 0.5, 1e-9);
    frames(5);
    take();
    scenes.hideOverlay({.effect = SceneEffect::slideUp, .time = 400});
    EXPECT_EQ(take(), (Log{"win hide will parent=play"}));
    frames(10);
    // 200 of 400 ms, so three quarters of the 480 units; upward is negative y.
    EXPECT_NEAR(view->y, -480 * 0.75, 1e-9);
    EXPECT_EQ(scenes.getSceneName(SceneSlot::overlay), "win") << "the overlay stays until its effect ends";
    // Brings the effect to 380 ms, one frame short of its end. The next frame reaches 400 ms and
    // sets off hide "did" and destroy together.
    frames(9);
    EXPECT_EQ(take(), Log{});
    frames(1);
    EXPECT_EQ(take(), (Log{"win hide did parent=play", "win destroy"}));
    // The scene below must not travel with its overlay.
    EXPECT_EQ(scenes.getScene("play")->view().y, 0);
}

TEST_F(SceneManagerTest, ARequestDuringAnEffectFinishesItFirst) {
    add("a");
    add("b");
    add("c");
    scenes.gotoScene("a");
    scenes.gotoScene("b", {.effect = SceneEffect::crossFade, .time = 500});
    // Only 60 of the 500 ms have passed when the next request comes.
    frames(3);
    take();
    scenes.gotoScene("c");
    // The running change is brought to its end first, with both "did" calls, and only then is c
    // created. No scene is left with a "will" that has no "did".
    EXPECT_EQ(take(), (Log{"a hide did", "b show did", "c create", "b hide will", "c show will", "b hide did",
                           "c show did"}));
    EXPECT_EQ(scenes.getSceneName(SceneSlot::previous), "b");
}

TEST_F(SceneManagerTest, AnErrorInAHandlerIsReportedAndTheChangeGoesOn) {
    hooks["bad"] = [](RecordingScene&, const std::string& what, const SceneEvent&) {
        if (what == "create") throw std::runtime_error("create failed");
    };
    add("bad");
    scenes.gotoScene("bad");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "create failed");
    // The hook threw in create, so that call has no "returns" line, but the show calls still
    // followed and ran to their end.
    EXPECT_EQ(log.back(), "bad show did returns");
}

// The rule screens rely on: a removed scene's timers, tweens and pending replies, tied to its
// lifeline, never call into it, and nothing crashes.
TEST_F(SceneManagerTest, NothingFiresIntoARemovedScene) {
    Timers timers(clock, {});
    Transitions tweens(clock, {});
    MainQueue replies;
    int calls = 0;
    // Starts one piece of work of each kind once the scene is on show. The timer and the reply are
    // tied to the lifeline explicitly; the tween is given none and depends on its target, which
    // sits in the scene's view. onCancel counts too, so a tween dropped by the removal must not
    // even report that.
    hooks["play"] = [&](RecordingScene& scene, const std::string& what, const SceneEvent&) {
        if (what != "show did") return;
        auto block = scene.view().insert(Rect::create(10, 10));
        timers.performWithDelay(100, [&](const TimerEvent&) { ++calls; }, -1, scene.lifeline());
        tweens.to(block, {.x = 100, .time = 1000, .onComplete = [&](DisplayObject&) { ++calls; },
                          .onCancel = [&](DisplayObject&) { ++calls; }});
        replies.postAt(300, whileAlive(scene.lifeline(), [&] { ++calls; }));
    };
    add("play");
    add("list");
    scenes.gotoScene("play");
    // This moves the clock and the scenes but not the timers, tweens or replies, which are first
    // updated in the loop below, after the removal.
    frames(3);  // 60 ms: nothing due yet
    scenes.gotoScene("list");
    scenes.removeScene("play");
    // Covers 2000 ms, well past the 300 ms reply and the 1000 ms tween, and twenty periods of the
    // repeating timer.
    for (int i = 0; i < 100; ++i) {
        clock.advance(20);
        timers.update(clock.nowMs());
        tweens.update(clock.nowMs());
        replies.drain(clock.nowMs());
        scenes.update(clock.nowMs());
    }
    EXPECT_EQ(calls, 0);
    // The entries must be dropped as well as silenced, or a timer that repeats without end would
    // stay in the list for good.
    EXPECT_EQ(timers.activeCount(), 0u);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

// An overlay may tie its timers to the scene below it, and may do so after that scene was
// removed: the lifeline it gets then is already cut, not "no lifeline at all".
TEST_F(SceneManagerTest, ALifelineTakenFromARemovedSceneIsAlreadyCut) {
    Timers timers(clock, {});
    Transitions tweens(clock, {});
    add("play");
    add("list");
    scenes.gotoScene("play");
    scenes.gotoScene("list");
    // Has to be fetched before the removal, since afterwards the manager no longer hands the scene
    // out.
    auto play = scenes.getScene("play");
    scenes.removeScene("play");
    int calls = 0;
    auto block = Rect::create(1, 1);
    timers.performWithDelay(20, [&](const TimerEvent&) { ++calls; }, 1, play->lifeline());
    tweens.to(block, {.x = 1, .time = 20, .onComplete = [&](DisplayObject&) { ++calls; },
                      .lifeline = play->lifeline()});
    MainQueue replies;
    replies.post(whileAlive(play->lifeline(), [&] { ++calls; }));
    // Runs to 100 ms, although all three pieces of work would have been due by 20 ms.
    for (int i = 0; i < 5; ++i) {
        clock.advance(20);
        timers.update(clock.nowMs());
        tweens.update(clock.nowMs());
        replies.drain(clock.nowMs());
    }
    EXPECT_EQ(calls, 0);
}

// Screens remove the scene they came from in their show "did"; when that handler runs because
// a removal finished a running effect, the scene change it asks for must still happen.
TEST_F(SceneManagerTest, ARequestMadeWhileARemovalFinishesAnEffectIsCarriedOut) {
    hooks["b"] = [this](RecordingScene&, const std::string& what, const SceneEvent&) {
        if (what != "show did") return;
        // Nested inside the outer removal of the same scene, which is still in progress when this
        // handler runs.
        scenes.removeScene("a");
        scenes.gotoScene("c");
    };
    add("a");
    add("b");
    add("c");
    scenes.gotoScene("a");
    scenes.gotoScene("b", {.effect = SceneEffect::fade, .time = 200});
    frames(2);
    // Comes 40 ms into a 200 ms fade. The removal ends the fade first, which runs b's show "did",
    // and that handler asks for c. No frames follow, so c must be current by the time this call
    // returns.
    scenes.removeScene("a");
    EXPECT_EQ(scenes.getSceneName(SceneSlot::current), "c");
    EXPECT_EQ(scenes.getScene("a"), nullptr);
}

TEST(SceneManagerEnd, TheViewsOfLiveScenesGoWithTheManagerListenersAndAllWithoutAHandler) {
    harness::VirtualClock clock;
    auto stage = Stage::create();
    Log log;
    // Watches the button without owning it, so it expires only when the last owner lets go.
    std::weak_ptr<DisplayObject> held;
    LifelineRef lifeline;
    {
        // Lives in an inner block so that its destructor runs while the log, the stage and the
        // weak references are still there to be checked.
        SceneManager scenes{clock, *stage, ContentArea{320, 480}, [](const UnhandledError&) {}};
        for (const char* name : {"home", "popup"}) {
            scenes.registerScene(name, [&log] { return std::make_shared<RecordingScene>(log, RecordingScene::Hook{}); });
        }
        scenes.gotoScene("home");
        scenes.showOverlay("popup");
        // A button whose listener holds the button itself: only ending the view breaks the ring.
        for (const char* name : {"home", "popup"}) {
            auto button = scenes.getScene(name)->view().insert(Rect::create(10, 10));
            button->addTapListener([button](const TapEvent&) { return button->alpha > 0; });
            if (std::string(name) == "popup") held = button;
        }
        lifeline = scenes.getScene("home")->lifeline();
        // Forgets the entries made so far; whatever is in the log afterwards was written during
        // destruction.
        log.clear();
    }
    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(lifelineHolds(lifeline));
    EXPECT_TRUE(log.empty()) << "no handler runs as the manager goes";
}
