// Drawing only what changed: the draw signature of a display, and the check that lets the
// window skip every frame whose picture is the one already shown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/app/RedrawCheck.h"
#include "engine/display/DrawSignature.h"
#include "engine/testing/HeadlessApp.h"
#include "EngineTestSupport.h"

using namespace engine;
using engine::testsupport::FunctionScene;

namespace {

const std::filesystem::path kFonts = std::filesystem::path(QUORVANE_RESOURCE_DIR) / "assets/fonts";

// One of each kind of object on a headless 640 x 1136 screen.
class RedrawTest : public ::testing::Test {
protected:
    // The font is registered before the text that names it is created. The hidden rectangle stays
    // in the layer, so tests can change an object that is in the tree but not drawn.
    RedrawTest() {
        app.engine().fonts().registerFont("Nexa Bold", kFonts / "Manrope-Bold.ttf");
        Display& d = display();
        Group& layer = d.stage().sceneLayer();
        group = layer.insert(d.newGroup());
        rect = group->insert(d.newRect(40, 30));
        rounded = group->insert(d.newRoundedRect(40, 30, 6));
        line = group->insert(d.newLine(0, 0, 50, 20));
        image = group->insert(Image::create("disc.png", 16, 16));
        text = group->insert(d.newText({.text = "MOTS", .font = "Nexa Bold", .fontSize = 18}));
        clip = layer.insert(d.newContainer(100, 60));
        clipped = clip->insert(d.newRect(10, 10));
        hidden = layer.insert(d.newRect(10, 10));
        hidden->isVisible = false;
    }
    Display& display() { return app.engine().display(); }
    // Asking has a side effect: the check remembers the picture and size it was asked about, so a
    // second call without a change returns false. Call it once per frame, as the window loop
    // would.
    bool drawn() { return check.needsDrawing(display(), 640, 1136); }
    // Runs one frame before each check and counts the frames that needed drawing; a true result
    // adds 1.
    int drawnOver(int frames) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            app.frames(1);
            count += drawn();
        }
        return count;
    }

    harness::HeadlessApp app{{.screenWidth = 640, .screenHeight = 1136}};
    RedrawCheck check;
    std::shared_ptr<Group> group;
    // Shared ownership keeps an object valid for the test after it has been taken out of its
    // group, as the removal cases do.
    std::shared_ptr<Rect> rect, clipped, hidden;
    std::shared_ptr<RoundedRect> rounded;
    std::shared_ptr<Line> line;
    std::shared_ptr<Image> image;
    std::shared_ptr<Text> text;
    std::shared_ptr<Container> clip;
};

TEST_F(RedrawTest, EveryChangeToWhatIsDrawnChangesTheSignature) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The changes pile up on one scene, so their order matters: the rounded rectangle is turned
    // and gets a new radius before it is removed, and the image is tinted before it is replaced. A
    // new case must change something still visible at its place in the list.
    const Case cases[] = {
        {"x", [&] { rect->x += 0.5; }},
        {"y", [&] { text->y -= 1; }},
        {"anchor", [&] { image->anchorX = 0; }},
        {"scale", [&] { group->xScale = 1.01; }},
        {"rotation", [&] { rounded->rotation = 3; }},
        {"alpha", [&] { group->alpha = 0.99; }},
        {"shown", [&] { hidden->isVisible = true; }},
        {"fill", [&] { rect->setFillColor(1, 1, 0.9f); }},
        {"stroke", [&] { rect->setStrokeColor(0, 0, 0); }},
        {"stroke width", [&] { line->strokeWidth = 2; }},
        {"size", [&] { rect->width = 41; }},
        {"corner radius", [&] { rounded->cornerRadius = 7; }},
        {"line point", [&] { line->points.back().y = 21; }},
        {"text", [&] { text->setText("MOT"); }},
        {"text colour", [&] { text->setFillColor(0.5f, 0.5f, 0.5f); }},
        {"picture tint", [&] { image->setFillColor(0, 0.5f, 1); }},
        {"another picture", [&] { image->removeSelf(); image = group->insert(Image::create("ring.png", 16, 16)); }},
        {"order", [&] { rect->toFront(); }},
        {"removed", [&] { rounded->removeSelf(); }},
        {"added", [&] { group->insert(display().newRect(5, 5)); }},
        {"moved to another group", [&] { clip->insert(rect); }},
        {"clip box", [&] { clip->height = 61; }},
        {"clipped child", [&] { clipped->y = 3; }},
        {"background", [&] { display().setBackgroundColor(0.2f, 0.2f, 0.2f); }},
        {"hidden", [&] { line->isVisible = false; }},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so a change is compared with the state the previous case left
        // and not with the untouched scene.
        const uint64_t before = drawSignature(display());
        c.change();
        EXPECT_NE(drawSignature(display()), before) << c.name;
    }
}

TEST_F(RedrawTest, WhatIsNotDrawnLeavesTheSignatureAlone) {
    const uint64_t before = drawSignature(display());
    hidden->x = 200;  // an invisible object moving
    hidden->setFillColor(1, 0, 0);
    text->setText("MOTS");  // the same text set again
    // Frames passing without a change must not count either, so the signature can't depend on the
    // clock or the frame number.
    app.frames(5);
    EXPECT_EQ(drawSignature(display()), before);
}

TEST_F(RedrawTest, AnUnchangedFrameIsNotDrawnAndAChangeIsDrawnOnce) {
    app.frames(1);
    EXPECT_TRUE(drawn()) << "the first frame";
    EXPECT_EQ(drawnOver(10), 0) << "nothing changed";
    rect->x += 10;
    EXPECT_EQ(drawnOver(5), 1);
    // The picture is the same as before, so only the invalidation can account for the one draw
    // that follows.
    check.invalidate();  // the window was exposed
    EXPECT_EQ(drawnOver(5), 1);
    // The output size is part of the comparison: 700 instead of 640 forces one draw of an
    // unchanged display, and the second call finds the new size already stored.
    EXPECT_TRUE(check.needsDrawing(display(), 700, 1136)) << "the window changed size";
    EXPECT_FALSE(check.needsDrawing(display(), 700, 1136));
}

TEST_F(RedrawTest, ATweenIsDrawnEveryFrameUntilItEnds) {
    app.frames(1);
    // Uses up the draw owed to the first frame, so what is recorded below comes from the tween
    // alone.
    ASSERT_TRUE(drawn());
    bool ended = false;
    app.engine().transitions().to(rect, {.x = 200, .time = 200, .onComplete = [&](DisplayObject&) { ended = true; }});
    std::vector<bool> frames;
    // Five frames more than the tween needs, to see that drawing stops once it has ended.
    for (int i = 0; i < 15; ++i) {
        app.frames(1);
        frames.push_back(drawn());
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(rect->x, 200);
    // 200 ms are 10 frames of 20 ms, each moving the rectangle; then it stands still.
    const std::vector<bool> expected = {true, true, true, true, true, true, true, true, true, true,
                                        false, false, false, false, false};
    EXPECT_EQ(frames, expected);
}

TEST_F(RedrawTest, ASceneChangeIsDrawnEveryFrameOfItsEffect) {
    app.engine().scenes().registerScene("next", [&] {
        return std::make_shared<FunctionScene>([&](Scene& s) { s.view().insert(display().newRect(320, 100)); });
    });
    app.frames(1);
    ASSERT_TRUE(drawn());
    app.engine().scenes().gotoScene("next", {.effect = SceneEffect::slideLeft, .time = 300});
    // 300 ms at 20 ms a frame are 15 frames, and the slide must alter the picture in each of them,
    // the last included. The ten frames after it must be still.
    EXPECT_EQ(drawnOver(15), 15) << "300 ms of sliding";
    EXPECT_EQ(drawnOver(10), 0);
}

TEST_F(RedrawTest, TheNextFrameWithWorkIsTheNextTimerOrReplyOrNowWhileSomethingMoves) {
    Engine& engine = app.engine();
    EXPECT_EQ(engine.nextWorkMs(), std::nullopt) << "nothing waits";
    // nextWorkMs gives a point on the app's clock and not a delay, so the expected values are
    // offsets from this start.
    const int64_t t = app.now();
    // Stays pending through the whole test, which advances 300 ms in all. It is the answer to fall
    // back to whenever the shorter work is done.
    engine.timers().performWithDelay(1000, [](const TimerEvent&) {});
    auto soon = engine.timers().performWithDelay(100, [](const TimerEvent&) {});
    EXPECT_EQ(engine.nextWorkMs(), t + 100);
    soon.cancel();
    EXPECT_EQ(engine.nextWorkMs(), t + 1000);
    engine.mainQueue().postAt(t + 50, [] {});
    EXPECT_EQ(engine.nextWorkMs(), t + 50) << "a reply due later";
    // Three whole frames, taking the clock to t + 60 and past the reply due at t + 50.
    app.advance(60);
    EXPECT_EQ(engine.nextWorkMs(), t + 1000) << "the reply ran";

    engine.transitions().to(rect, {.alpha = 0.5, .time = 100});
    EXPECT_EQ(engine.nextWorkMs(), app.now()) << "a tween moves every frame";
    app.advance(100);
    EXPECT_EQ(engine.nextWorkMs(), t + 1000);

    engine.scenes().registerScene("next", [] { return std::make_shared<FunctionScene>([](Scene&) {}); });
    engine.scenes().gotoScene("next", {.effect = SceneEffect::fade, .time = 100});
    // One frame into the 100 ms fade the change is still under way, so work is due now. The 120 ms
    // that follow take it past its end.
    app.frames(1);
    EXPECT_EQ(engine.nextWorkMs(), app.now()) << "a scene change";
    app.advance(120);
    EXPECT_EQ(engine.nextWorkMs(), t + 1000);
}

}  // namespace
