/*
 * Drives the activity spinner and the message banner that SystemOverlays adds to a headless app,
 * moving time on with app.advance instead of waiting. The spinner follows a flag on FakeSystem
 * that the overlays look at from time to time, while a banner is asked for directly and goes away
 * by itself. The tests find both by their names on the stage, and also check that they cost no
 * idle frames, let touches through and vanish with their owner.
 */
#include <gtest/gtest.h>

#include "engine/desktop/SystemOverlays.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakeSystem.h"

namespace {

using engine::SystemOverlays;
using engine::harness::HeadlessApp;

class SystemOverlaysTest : public ::testing::Test {
protected:
    HeadlessApp app{{.screenWidth = 640, .screenHeight = 1136}};
    // Built from the app's queue, so it has to be declared after app.
    engine::FakeSystem system{app.engine().mainQueue()};
    static constexpr const char* kFont = "Banner";

    void SetUp() override {
        // The overlays get only the font's name, so it is registered before any test builds them.
        app.engine().fonts().registerFont(kFont, QUORVANE_RESOURCE_DIR "/assets/fonts/Manrope-Bold.ttf");
    }
};

TEST_F(SystemOverlaysTest, SpinnerTurnsOnlyWhileTheIndicatorIsOn) {
    SystemOverlays overlays(app.engine(), system, kFont);
    auto spinner = app.find("system.spinner");
    ASSERT_NE(spinner, nullptr);
    app.advance(100);
    EXPECT_FALSE(spinner->isVisible);
    EXPECT_EQ(spinner->rotation, 0);

    system.setActivityIndicator(true);
    // The flag is noticed at the next check, so time runs for one whole interval and then 100 ms
    // more for the turning.
    app.advance(SystemOverlays::kIndicatorCheckMs + 100);
    EXPECT_TRUE(spinner->isVisible);
    const double turned = spinner->rotation;
    EXPECT_GT(turned, 0);

    system.setActivityIndicator(false);
    app.advance(100);
    EXPECT_FALSE(spinner->isVisible);
    // Exactly equal, so the frame that notices the flag is off must hide the spinner without
    // turning it once more.
    EXPECT_EQ(spinner->rotation, turned);
}

TEST_F(SystemOverlaysTest, AHiddenSpinnerLeavesTheFramesIdle) {
    SystemOverlays overlays(app.engine(), system, kFont);
    app.advance(SystemOverlays::kIndicatorCheckMs);
    const auto work = app.engine().nextWorkMs();
    ASSERT_TRUE(work);
    // One frame of slack is allowed, since the next check may fall due up to a frame early.
    EXPECT_GE(*work - app.now(), SystemOverlays::kIndicatorCheckMs - engine::Engine::kFrameMs)
        << "no frame in between has anything to do";
    system.setActivityIndicator(true);
    app.advance(SystemOverlays::kIndicatorCheckMs);
    EXPECT_TRUE(app.find("system.spinner")->isVisible);
    EXPECT_EQ(app.engine().nextWorkMs(), app.now() + engine::Engine::kFrameMs) << "turning, every frame";
}

TEST_F(SystemOverlaysTest, BannerShowsForAWhileAndANewOneReplacesIt) {
    SystemOverlays overlays(app.engine(), system, kFont);
    overlays.showBanner("Achievement unlocked");
    app.advance(SystemOverlays::kBannerMs / 2);
    overlays.showBanner("Second");
    EXPECT_EQ(app.findAll("system.banner").size(), 1u);
    // The first banner's time ran out halfway through this stretch, so its timer must not take the
    // second one down. The second has 100 ms left here, and the 200 ms below carry it past its
    // end.
    app.advance(SystemOverlays::kBannerMs - 100);
    auto text = app.findAs<engine::Text>("system.banner.text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Second");
    app.advance(200);
    EXPECT_EQ(app.find("system.banner"), nullptr);
}

TEST_F(SystemOverlaysTest, LeavesNothingBehindWhenGone) {
    {
        SystemOverlays overlays(app.engine(), system, kFont);
        system.setActivityIndicator(true);
        overlays.showBanner("Achievement unlocked");
        app.advance(40);
    }
    EXPECT_EQ(app.find("system.spinner"), nullptr);
    EXPECT_EQ(app.find("system.banner"), nullptr);
    app.advance(SystemOverlays::kBannerMs * 2);  // no timer calls into the gone overlays
}

TEST_F(SystemOverlaysTest, OverlaysTakeNoTouches) {
    SystemOverlays overlays(app.engine(), system, kFont);
    system.setActivityIndicator(true);
    overlays.showBanner("Achievement unlocked");
    // Placed by its centre, the rectangle reaches from (0, 0) to (320, 568) and so lies under both
    // points tapped below. An overlay that took touches would swallow one of the two taps.
    auto button = app.engine().stage().insert(app.engine().display().newRect(320, 568));
    button->x = 160;
    button->y = 284;
    int taps = 0;
    button->addTapListener([&](const engine::TapEvent&) {
        ++taps;
        return true;
    });
    app.advance(40);
    app.tapAt({160, 284});  // under the spinner
    app.tapAt({160, 34});   // under the banner
    EXPECT_EQ(taps, 2);
}

}  // namespace
