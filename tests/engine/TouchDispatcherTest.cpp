/*
 * Drives a TouchDispatcher by hand and checks which display objects hear a touch, in what order,
 * and when a touch becomes a tap or a scroll. Tests build objects in a Stage's scene or overlay
 * layer, and their listeners append short strings to a shared log. Feeding points to the
 * dispatcher fills that log, and take() returns and empties it, so each comparison covers what
 * happened since the previous one. Time comes from a virtual clock that stands still unless a test
 * advances it. The scrolling tests reuse the same fixture and add a list of tappable rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/ScrollView.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/testing/VirtualClock.h"

using namespace engine;

namespace {

class TouchTest : public ::testing::Test {
protected:
    // A named rect centred at (x, y) that logs its touches ("a began") and answers claim.
    std::shared_ptr<Rect> rect(Group& parent, const std::string& name, double x, double y, double w, double h,
                               bool claim = true) {
        auto r = parent.insert(Rect::create(w, h));
        r->name = name;
        r->x = x;
        r->y = y;
        // The return value is the claim: true ends the event's way down, false lets it go on to
        // what lies below. The name is captured by value, so the log text doesn't depend on the
        // object's later state.
        r->addTouchListener([this, name, claim](const TouchEvent& e) {
            log.push_back(name + " " + std::string(touchPhaseName(e.phase)));
            return claim;
        });
        return r;
    }
    void tappable(DisplayObject& object, bool claim = true) {
        // The name is copied when the listener is added, so an object must have its name before it
        // is passed here; a later rename would not show in the log.
        object.addTapListener([this, name = object.name, claim](const TapEvent&) {
            log.push_back(name + " tap");
            return claim;
        });
    }
    // A whole touch of finger 1 at one point and one clock time, without a moved event. An object
    // with both kinds of listener logs "began", "ended" and then "tap".
    void tapAt(double x, double y) {
        touches.touch(TouchPhase::began, 1, {x, y});
        touches.touch(TouchPhase::ended, 1, {x, y});
    }
    std::vector<std::string> take() {
        auto out = std::move(log);
        // A moved-from vector has no specified contents, so it is cleared explicitly; otherwise
        // old entries could leak into the next comparison.
        log.clear();
        return out;
    }

    harness::VirtualClock clock;
    std::shared_ptr<Stage> stage = Stage::create();
    // A reference into the stage, so the stage has to be declared before it. The same goes for the
    // clock, the stage and the error list, which the dispatcher's initializer uses: members are
    // built in declaration order.
    Group& scene = stage->sceneLayer();
    std::vector<UnhandledError> errors;
    TouchDispatcher touches{*stage, clock, [this](const UnhandledError& e) { errors.push_back(e); }};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(TouchTest, GoesTopDownUntilAListenerClaimsIt) {
    rect(scene, "below", 100, 100, 50, 50, true);
    // Rects are centred on their position: "below" covers 75 to 125 on both axes and "above" 85 to
    // 135. So (120, 120) lies in both, while (80, 80) lies in "below" alone.
    auto above = rect(scene, "above", 110, 110, 50, 50, false);
    tapAt(120, 120);
    EXPECT_EQ(take(), (Log{"above began", "below began", "above ended", "below ended"}));
    tapAt(80, 80);  // only the lower one is there
    EXPECT_EQ(take(), (Log{"below began", "below ended"}));
    // The first listener of "above" still logs and still answers false; the claim comes from this
    // second one.
    above->addTouchListener([](const TouchEvent&) { return true; });
    tapAt(120, 120);
    EXPECT_EQ(take(), (Log{"above began", "above ended"})) << "a claim by any listener stops the event";
}

TEST_F(TouchTest, AGroupHearsATouchAfterItsChildren) {
    auto group = scene.insert(Group::create());
    group->addTouchListener([this](const TouchEvent& e) {
        // This text tells a null target from a set one; which object the target is gets checked in
        // EventsCarryTheStartPointAndTheirTarget.
        log.push_back("group " + std::string(touchPhaseName(e.phase)) + " target=" + (e.target == nullptr ? "?" : "group"));
        return true;
    });
    // The child answers false, which is what lets the event climb to its group. The group has no
    // area of its own here, so the touch finds it through this child.
    rect(*group, "child", 50, 50, 20, 20, false);
    touches.touch(TouchPhase::began, 1, {50, 50});
    EXPECT_EQ(take(), (Log{"child began", "group began target=group"}));
    touches.touch(TouchPhase::ended, 1, {200, 200});  // ended away from the group: nobody there
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchTest, HiddenAndFullyTransparentObjectsTakeNoTouches) {
    struct Case {
        const char* what;
        bool visible;
        double alpha, parentAlpha, fillAlpha;
        bool touched;
    };
    // An alpha of exactly 0 on the object or on a parent takes it out of hit testing, while 0.01
    // keeps it in. The alpha of the fill colour doesn't count, so a rect with a clear fill can
    // serve as an unseen touch area.
    const Case cases[] = {
        {"plain", true, 1, 1, 1, true},
        {"invisible", false, 1, 1, 1, false},
        {"alpha zero", true, 0, 1, 1, false},
        {"in a transparent group", true, 1, 0, 1, false},
        {"barely visible", true, 0.01, 1, 1, true},
        {"clear fill", true, 1, 1, 0, true},
    };
    for (const auto& c : cases) {
        // Empties the scene between cases; a touchable rect left from an earlier case would still
        // sit at (50, 50) and answer for a hidden one.
        scene.removeAll();
        auto group = scene.insert(Group::create());
        group->alpha = c.parentAlpha;
        auto r = rect(*group, "r", 50, 50, 20, 20);
        r->isVisible = c.visible;
        r->alpha = c.alpha;
        r->fill.a = static_cast<float>(c.fillAlpha);
        tapAt(50, 50);
        EXPECT_EQ(!take().empty(), c.touched) << c.what;
    }
}

TEST_F(TouchTest, EventsCarryTheStartPointAndTheirTarget) {
    auto r = scene.insert(Rect::create(100, 100));
    r->x = r->y = 50;
    std::vector<TouchEvent> seen;
    r->addTouchListener([&](const TouchEvent& e) {
        seen.push_back(e);
        EXPECT_EQ(e.target, r.get());
        return true;
    });
    touches.touch(TouchPhase::began, 7, {10, 20});
    // Advancing between began and moved gives the moved event time 20, which shows that the stamp
    // is read from the clock for the event and not kept from the start of the touch.
    clock.advance(20);
    touches.touch(TouchPhase::moved, 7, {30, 25});
    touches.touch(TouchPhase::ended, 7, {40, 30});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].phase, TouchPhase::moved);
    EXPECT_EQ(seen[2].x, 40);
    EXPECT_EQ(seen[2].y, 30);
    EXPECT_EQ(seen[2].xStart, 10);
    EXPECT_EQ(seen[2].yStart, 20);
    EXPECT_EQ(seen[2].id, 7);
    EXPECT_EQ(seen[1].time, 20);
}

// A touch isn't bound to the object it began on: "a" covers x 30 to 70 and "b" 130 to 170, so "b"
// hears moved and ended without ever having heard began.
TEST_F(TouchTest, MovedEventsGoToWhateverIsUnderTheFinger) {
    rect(scene, "a", 50, 50, 40, 40);
    rect(scene, "b", 150, 50, 40, 40);
    touches.touch(TouchPhase::began, 1, {50, 50});
    touches.touch(TouchPhase::moved, 1, {150, 50});
    touches.touch(TouchPhase::ended, 1, {150, 50});
    EXPECT_EQ(take(), (Log{"a began", "b moved", "b ended"}));
}

TEST_F(TouchTest, TheFocusGetsEveryEventAndAloneCanBeTapped) {
    auto a = rect(scene, "a", 50, 50, 40, 40);
    auto b = rect(scene, "b", 150, 50, 40, 40);
    tappable(*a);
    tappable(*b);
    stage->setFocus(a.get());
    tapAt(150, 50);
    // The focus hears touches far outside its bounds, but a tap also needs the finger to be over
    // it: x 150 lies outside the 30 to 70 of "a", so no tap follows.
    EXPECT_EQ(take(), (Log{"a began", "a ended"})) << "b is under the finger but has no focus";
    tapAt(50, 50);
    EXPECT_EQ(take(), (Log{"a began", "a ended", "a tap"}));

    auto banner = scene.insert(Rect::create(10, 10));  // a focus with no listener holds all input
    stage->setFocus(banner.get());
    tapAt(50, 50);
    tapAt(150, 50);
    EXPECT_TRUE(take().empty());

    stage->setFocus(nullptr);
    tapAt(150, 50);
    EXPECT_EQ(take(), (Log{"b began", "b ended", "b tap"}));
}

TEST_F(TouchTest, ATapBeginsAndEndsOnTheSameObjectWithoutLeavingIt) {
    auto a = scene.insert(Rect::create(40, 40));
    a->name = "a";
    a->x = a->y = 50;
    auto b = scene.insert(Rect::create(40, 40));
    b->name = "b";
    b->x = 150;
    b->y = 50;
    tappable(*a);
    tappable(*b);
    struct Case {
        const char* what;
        std::vector<Point> path;  // began, moves..., ended
        Log taps;
    };
    // With 40 wide squares, "a" covers 30 to 70 on both axes, so the path (40, 40), (60, 60), (55,
    // 45) never leaves it. Leaving once spoils the tap for good, even when the touch ends where it
    // began.
    const Case cases[] = {
        {"still", {{50, 50}, {50, 50}}, {"a tap"}},
        {"moved inside", {{40, 40}, {60, 60}, {55, 45}}, {"a tap"}},
        {"ended on another", {{50, 50}, {150, 50}}, {}},
        {"left and came back", {{50, 50}, {150, 50}, {50, 50}}, {}},
        {"began on nothing", {{250, 250}, {50, 50}}, {}},
    };
    for (const auto& c : cases) {
        touches.touch(TouchPhase::began, 1, c.path.front());
        // Sends the points between the first and the last; a path of two points sends no moved
        // event.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) touches.touch(TouchPhase::moved, 1, c.path[i]);
        touches.touch(TouchPhase::ended, 1, c.path.back());
        EXPECT_EQ(take(), c.taps) << c.what;
    }
    touches.touch(TouchPhase::began, 1, {50, 50});
    touches.touch(TouchPhase::cancelled, 1, {50, 50});
    EXPECT_TRUE(take().empty()) << "a cancelled touch makes no tap";
}

TEST_F(TouchTest, TapsPassDownWhileListenersLeaveThemUnclaimed) {
    auto below = scene.insert(Rect::create(40, 40));
    below->name = "below";
    below->x = below->y = 50;
    auto above = scene.insert(Rect::create(40, 40));
    above->name = "above";
    above->x = above->y = 50;
    tappable(*below);
    // The upper object hears the tap first and declines it, so the tap goes on to the one below,
    // just as plain touches do.
    tappable(*above, false);
    tapAt(50, 50);
    EXPECT_EQ(take(), (Log{"above tap", "below tap"}));
}

TEST_F(TouchTest, AModalShieldKeepsEveryTouchFromTheSceneBelow) {
    // Covers 0 to 320 by 0 to 480, so both (160, 240) and (10, 10) would hit it if nothing
    // shielded it. The box covers x 110 to 210 and y 190 to 290 and misses (10, 10).
    auto under = rect(scene, "under", 160, 240, 320, 480);
    tappable(*under);
    auto overlay = stage->overlayLayer().insert(Group::create());
    rect(*overlay, "box", 160, 240, 100, 100, false);
    overlay->touchShield = true;
    tapAt(160, 240);
    EXPECT_EQ(take(), (Log{"box began", "box ended"})) << "unclaimed, yet the scene below gets nothing";
    tapAt(10, 10);
    EXPECT_TRUE(take().empty()) << "also where the overlay draws nothing";
    // Alpha 0 keeps an object from receiving touches but doesn't lift its shield; that takes
    // clearing touchShield.
    overlay->alpha = 0;
    tapAt(10, 10);
    EXPECT_TRUE(take().empty()) << "a faded-out modal overlay still shields";
    overlay->touchShield = false;
    tapAt(10, 10);
    EXPECT_EQ(take(), (Log{"under began", "under ended", "under tap"}));
}

TEST_F(TouchTest, AClippingContainerShieldsLikeAnyGroup) {
    rect(scene, "under", 160, 240, 320, 480);
    auto box = stage->overlayLayer().insert(Container::create(100, 100));
    box->x = box->y = 160;
    box->touchShield = true;
    tapAt(10, 10);
    EXPECT_TRUE(take().empty()) << "outside the container's box";
    // Hiding the container doesn't lift the shield either, even at a point inside its 110 to 210
    // box.
    box->isVisible = false;
    tapAt(160, 160);
    EXPECT_TRUE(take().empty()) << "while it is hidden";
}

TEST_F(TouchTest, BlockedTouchesAreIgnoredButATouchUnderWayEnds) {
    rect(scene, "a", 50, 50, 40, 40);
    touches.touch(TouchPhase::began, 1, {50, 50});
    // Blocking takes effect at the next began: the touch already down still gets its ended event,
    // so listeners aren't left with a half-finished touch, while the tapAt that follows is dropped
    // whole.
    stage->setTouchesBlocked(true);
    touches.touch(TouchPhase::ended, 1, {50, 50});
    tapAt(50, 50);
    EXPECT_EQ(take(), (Log{"a began", "a ended"}));
}

TEST_F(TouchTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
    rect(scene, "a", 50, 50, 40, 40);
    touches.touch(TouchPhase::began, 1, {50, 50});
    // Both events of finger 2 are dropped, so its ended doesn't finish the touch that finger 1
    // still holds.
    touches.touch(TouchPhase::began, 2, {50, 50});
    touches.touch(TouchPhase::ended, 2, {50, 50});
    touches.touch(TouchPhase::ended, 1, {50, 50});
    EXPECT_EQ(take(), (Log{"a began", "a ended"}));
}

TEST_F(TouchTest, AListenerThatThrowsIsReportedAndStopsTheEvent) {
    rect(scene, "below", 50, 50, 40, 40);
    auto top = scene.insert(Rect::create(40, 40));
    top->x = top->y = 50;
    top->addTouchListener([](const TouchEvent&) -> bool { throw std::runtime_error("touch failed"); });
    tapAt(50, 50);
    // One error each for began and ended: a throwing listener isn't removed and is called again
    // for the next event. The throw also stops the event, so "below" logs nothing.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "touch failed");
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchTest, ClippedPartsOfAContainerTakeNoTouches) {
    auto box = scene.insert(Container::create(100, 100));
    box->x = box->y = 100;
    // Child positions are relative to the container: the rect spans x -50 to 250 on the stage, but
    // the box shows 50 to 150 of it.
    rect(*box, "wide", 0, 0, 300, 20);
    tapAt(100, 100);
    tapAt(240, 100);  // inside the child, outside the box
    EXPECT_EQ(take(), (Log{"wide began", "wide ended"}));
}

namespace {
class ScrollTest : public TouchTest {
protected:
    void SetUp() override {
        view = scene.insert(ScrollView::create({.left = 0, .top = 30, .width = 320, .height = 200,
                                                .horizontalScrollDisabled = true}));
        for (int i = 0; i < 10; ++i) {  // rows 60 high: 600 of content in a 200-high view
            auto row = view->insert(Rect::create(320, 60));
            row->name = "row" + std::to_string(i);
            // Puts the anchor at the top left corner, so row i covers 60 * i to 60 * i + 60 in the
            // content; centred rows would sit half a row higher.
            row->anchorX = row->anchorY = 0;
            row->y = 60.0 * i;
            tappable(*row);
        }
    }
    // Moves in equal steps, the last one landing on the end point before the touch ends there.
    // From (100, 200) to (130, 100) in 10 steps, each step is (3, -10).
    void drag(Point from, Point to, int steps) {
        touches.touch(TouchPhase::began, 1, from);
        for (int i = 1; i <= steps; ++i)
            touches.touch(TouchPhase::moved, 1,
                          {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        touches.touch(TouchPhase::ended, 1, to);
    }
    std::shared_ptr<ScrollView> view;
};
}  // namespace

TEST_F(ScrollTest, ATapReachesTheRowUnderTheFinger) {
    // The view starts at y 30, so stage y 160 is content y 130, inside row 2 (120 to 180).
    tapAt(100, 30 + 60 * 2 + 10);
    EXPECT_EQ(take(), (Log{"row2 tap"}));
    drag({100, 100}, {100, 104}, 2);  // less than the drag threshold: still a tap
    EXPECT_EQ(take(), (Log{"row1 tap"}));
    EXPECT_EQ(view->scrollY(), 0);
}

TEST_F(ScrollTest, ADragScrollsWithTheFingerWithinTheContentAndMakesNoTap) {
    drag({100, 200}, {130, 100}, 10);
    EXPECT_TRUE(take().empty());
    EXPECT_DOUBLE_EQ(view->scrollY(), -100);
    EXPECT_DOUBLE_EQ(view->scrollX(), 0) << "horizontal scrolling is locked";
    drag({100, 220}, {100, 0}, 10);
    EXPECT_DOUBLE_EQ(view->scrollY(), -320);
    drag({100, 220}, {100, 50}, 10);
    // The finger's 170 would lead from -320 to -490, but the lowest offset is view height less
    // content height, 200 - 600 = -400.
    EXPECT_DOUBLE_EQ(view->scrollY(), -400) << "stops at the last row";
    drag({100, 220}, {100, 40}, 2);
    EXPECT_DOUBLE_EQ(view->scrollY(), -400);
    drag({100, 40}, {100, 230}, 2);
    EXPECT_DOUBLE_EQ(view->scrollY(), -210);
    drag({100, 40}, {100, 230}, 2);
    drag({100, 40}, {100, 230}, 2);
    // The first of these drags goes from -210 to -20; the second would reach 170 and is held at 0.
    EXPECT_DOUBLE_EQ(view->scrollY(), 0) << "stops at the first row";
    EXPECT_EQ(stage->focus(), nullptr) << "the view lets go of the focus when the drag ends";
}

TEST_F(ScrollTest, AFocusElsewhereKeepsTheListStill) {
    auto counter = scene.insert(Rect::create(10, 10));
    // The focused rect takes the whole drag, though it has no listener, so neither the view nor
    // the rows hear of it.
    stage->setFocus(counter.get());
    drag({100, 200}, {100, 50}, 5);
    EXPECT_EQ(view->scrollY(), 0);
    EXPECT_TRUE(take().empty());
}
