/*
 * Drives a whole engine without a window: tests register scenes built from lambdas, send taps,
 * drags and keys through HeadlessApp, and compare what the listeners recorded. Time moves only
 * when a test advances it, in frames of 20 ms, so due times and frame counts can be compared
 * exactly. The fixture owns the app together with the tap log and the list of reported errors, and
 * the callbacks write into those two. The last test renders a scene and reads single pixels back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/Canvas.h"
#include "engine/testing/HeadlessApp.h"
#include "EngineTestSupport.h"
#include "PixelCheck.h"

using namespace engine;
using harness::HeadlessApp;
using namespace engine::testpixels;

using engine::testsupport::FunctionScene;
using engine::testsupport::shotDir;

namespace {

const std::filesystem::path kFonts = std::filesystem::path(QUORVANE_RESOURCE_DIR) / "assets/fonts";



class HeadlessAppTest : public ::testing::Test {
protected:
    // The error listener copies each report into errors, so a test can let a callback throw and
    // look at the result afterwards.
    HeadlessAppTest() {
        app.engine().fonts().registerFont("Nexa Bold", kFonts / "Manrope-Bold.ttf");
        app.engine().runtime().addUnhandledErrorListener([this](const UnhandledError& e) { errors.push_back(e); });
    }
    // The factory keeps its own copy of build, because it runs when the scene is created, after
    // this call has returned. Each run makes a new FunctionScene.
    void scene(const std::string& name, std::function<void(Scene&)> build) {
        app.engine().scenes().registerScene(name, [build] { return std::make_shared<FunctionScene>(build); });
    }
    // The name serves twice: app.find looks the button up by it, and the tap listener writes it to
    // the log. The listener captures it by value since it outlives the parameter.
    std::shared_ptr<Rect> button(Group& parent, const std::string& name, double x, double y) {
        auto r = parent.insert(Rect::create(60, 40));
        r->name = name;
        r->x = x;
        r->y = y;
        r->addTapListener([this, name](const TapEvent&) {
            log.push_back(name + " tapped");
            return true;
        });
        return r;
    }

    // 640 x 1136 pixels give a content area of 320 x 568 at scale 2, so positions in the tests are
    // in content units and pixel coordinates are twice as large.
    HeadlessApp app{{.screenWidth = 640, .screenHeight = 1136}};
    std::vector<std::string> log;
    std::vector<UnhandledError> errors;
};

}  // namespace

TEST_F(HeadlessAppTest, TheScreenGivesTheContentAreaAndScale) {
    EXPECT_EQ(app.engine().display().contentWidth(), 320);
    EXPECT_EQ(app.engine().display().contentHeight(), 568);
    EXPECT_EQ(app.engine().display().scaleFactor(), 2);
}

TEST_F(HeadlessAppTest, AdvanceRunsWholeFramesSoTimingsAreExact) {
    std::vector<int64_t> pops;
    // The delays are multiples of the 20 ms frame, so each timer falls exactly on a frame and
    // e.time shows no rounding up.
    for (int i = 1; i <= 5; ++i)
        app.engine().timers().performWithDelay(400 * i, [&](const TimerEvent& e) { pops.push_back(e.time); });
    app.advance(30);
    EXPECT_EQ(app.now(), 40) << "30 ms is two whole frames";
    app.advance(0);
    EXPECT_EQ(app.now(), 40);
    // 1960 ms are 98 frames; with the two already run that makes frame 100 at 2000 ms, just when
    // the last timer is due.
    app.advance(1960);
    EXPECT_EQ(pops, (std::vector<int64_t>{400, 800, 1200, 1600, 2000}));
    EXPECT_EQ(app.engine().frameCount(), 100);
}

TEST_F(HeadlessAppTest, QueuedRepliesRunInTheFrameTheyAreDue) {
    int64_t ranAt = -1;
    // 90 lies between the frames at 80 and 100, so the callback has to wait for the later one. It
    // reads 100 from app.now(), which means the clock moves on before the queue is drained.
    app.engine().mainQueue().postAt(90, [&] { ranAt = app.now(); });
    app.advance(80);
    EXPECT_EQ(ranAt, -1);
    app.advance(20);
    EXPECT_EQ(ranAt, 100);
}

TEST_F(HeadlessAppTest, TapsReachObjectsFoundByName) {
    scene("menu", [this](Scene& s) {
        button(s.view(), "play", 160, 300);
        button(s.view(), "settings", 160, 400);
    });
    app.engine().scenes().gotoScene("menu");
    // Stops the test here if the lookup gives null, since the next line dereferences it. No frame
    // is run after gotoScene: the scene's objects can be found at once.
    ASSERT_TRUE(app.find("settings"));
    app.tap(*app.find("settings"));
    app.tap(*app.findAs<Rect>("play"));
    EXPECT_EQ(log, (std::vector<std::string>{"settings tapped", "play tapped"}));
    EXPECT_EQ(app.find("nothing"), nullptr);
}

TEST_F(HeadlessAppTest, AModalOverlayKeepsTapsFromTheSceneBelow) {
    // The two buttons are 220 units apart and 40 high, so they don't overlap. A tap on joker that
    // goes missing is therefore held back by the modal overlay and not by the ok button covering
    // it.
    scene("play", [this](Scene& s) { button(s.view(), "joker", 160, 500); });
    scene("popup", [this](Scene& s) { button(s.view(), "ok", 160, 280); });
    auto& scenes = app.engine().scenes();
    scenes.gotoScene("play");
    scenes.showOverlay("popup", {.isModal = true, .effect = SceneEffect::fade, .time = 50});
    app.tap(*app.find("ok"));
    EXPECT_TRUE(log.empty()) << "touches wait while the overlay fades in";
    // 60 ms are three whole frames, enough to get past the 50 ms fade.
    app.advance(60);
    app.tap(*app.find("joker"));
    app.tap(*app.find("ok"));
    EXPECT_EQ(log, (std::vector<std::string>{"ok tapped"}));
    scenes.hideOverlay();
    app.tap(*app.find("joker"));
    EXPECT_EQ(log.back(), "joker tapped");
}

TEST_F(HeadlessAppTest, ADragSendsMovedEventsOfTheGivenSize) {
    auto block = app.engine().stage().sceneLayer().insert(Rect::create(40, 40));
    block->x = 100;
    block->y = 100;
    std::vector<double> steps;
    Point last;
    block->addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::began) app.engine().stage().setFocus(block.get());
        if (e.phase == TouchPhase::moved) {
            steps.push_back(std::hypot(e.x - last.x, e.y - last.y));
            block->x += e.x - last.x;
            block->y += e.y - last.y;
        }
        if (e.phase == TouchPhase::ended) app.engine().stage().setFocus(nullptr);
        // Runs for the began phase too, so the first moved event is measured from the point where
        // the touch started.
        last = {e.x, e.y};
        return true;
    });
    // From y = 100 to y = 300 in steps of 25 makes 200 / 25 = 8 moved events. The listener shifts
    // the block by each difference, which brings it to y = 300.
    app.dragObject(*block, {100, 300}, 25);
    ASSERT_EQ(steps.size(), 8u);
    for (double s : steps) EXPECT_NEAR(s, 25, 1e-9);
    EXPECT_DOUBLE_EQ(block->y, 300);
    // The legs of 100 and 50 units at 50 per step add two and one moved events, 11 in total. The
    // last argument runs a frame after each, and 3 x 20 ms gives the 60 ms checked below, so the
    // first drag took no time.
    app.drag({{100, 300}, {200, 300}, {200, 350}}, 50, 1);
    EXPECT_EQ(steps.size(), 11u);
    EXPECT_DOUBLE_EQ(block->x, 200);
    EXPECT_EQ(app.now(), 60) << "one frame after each moved event";
}

TEST_F(HeadlessAppTest, BackKeyAndLifeCycle) {
    std::vector<std::string> seen;
    app.engine().runtime().addKeyListener([&](const KeyEvent& e) {
        seen.push_back(e.keyName + " " + std::string(e.phaseName()));
        // Only the up phase is reported as handled, and that is enough for pressBack to return
        // true.
        return e.phase == KeyPhase::up;
    });
    app.engine().runtime().addSystemListener([&](const SystemEvent& e) { seen.emplace_back(e.name()); });
    EXPECT_TRUE(app.pressBack());
    app.start();
    app.suspend();
    app.resume();
    app.exit();
    EXPECT_EQ(seen, (std::vector<std::string>{"back down", "back up", "applicationStart", "applicationSuspend",
                                              "applicationResume", "applicationExit"}));
}

TEST_F(HeadlessAppTest, AnErrorInACallbackIsReportedAndTheLoopGoesOn) {
    app.engine().timers().performWithDelay(20, [](const TimerEvent&) { throw std::runtime_error("timer broke"); });
    int later = 0;
    app.engine().timers().performWithDelay(40, [&](const TimerEvent&) { ++later; });
    // Due at once, so it runs in the same 20 ms frame as the first timer. The order of the errors
    // below holds because a frame runs its timers before it drains the queue.
    app.engine().mainQueue().post([] { throw std::invalid_argument("reply broke"); });
    app.advance(40);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "timer broke");
    EXPECT_EQ(errors[1].message, "reply broke");
    // Looks for the function by name, so renaming or moving runFrame means changing this string.
    EXPECT_NE(errors[0].stackTrace.find("engine::Engine::runFrame"), std::string::npos) << errors[0].stackTrace;
    EXPECT_EQ(later, 1);
}

TEST_F(HeadlessAppTest, AScreenshotOfASmallSceneShowsWhatIsOnTheStage) {
    auto& display = app.engine().display();
    display.setBackgroundColor(1, 1, 1);
    scene("tiles", [&display](Scene& s) {
        const char* letters[] = {"QU", "OR", "VA", "NE"};
        for (int i = 0; i < 4; ++i) {
            auto tile = s.view().insert(display.newGroup());
            tile->name = letters[i];
            tile->x = 70 + 60 * i;
            tile->y = 200;
            tile->rotation = i % 2 ? 8 : -8;
            auto body = tile->insert(display.newRoundedRect(52, 44, 6));
            body->setFillColor(0.2f, 0.5f, 0.9f);
            auto text = tile->insert(display.newText({.text = letters[i], .font = "Nexa Bold", .fontSize = 20}));
            (void)text;
        }
        auto bar = s.view().insert(display.newRect(320, 60));
        // Anchoring at the bottom edge makes y = 568 the lower end of the bar. It covers 508 to
        // 568, and the pixel row 1100 read below is content row 550.
        bar->anchorY = 1;
        bar->x = 160;
        bar->y = 568;
        bar->setFillColor(0.9f, 0.3f, 0.2f);
    });
    app.engine().scenes().gotoScene("tiles");
    // A corner radius of half the side turns the square into a disc. Its centre at (160, 400) is
    // pixel (320, 800), where half-transparent black over white gives about 128 per channel.
    auto spinner = app.engine().stage().systemLayer().insert(display.newRoundedRect(40, 40, 20));
    spinner->x = 160;
    spinner->y = 400;
    spinner->setFillColor(0, 0, 0, 0.5f);
    app.advance(20);
    auto shot = app.screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 1136);
    ASSERT_TRUE(app.saveScreenshot(shotDir() / "harness-tiles.png"));
    EXPECT_TRUE(near(sdl::pixelRgb(shot.get(), 10, 10), rgb(255, 255, 255)));
    EXPECT_TRUE(near(sdl::pixelRgb(shot.get(), 320, 1100), rgb(230, 77, 51))) << "the bar along the bottom";
    EXPECT_TRUE(near(sdl::pixelRgb(shot.get(), 320, 800), rgb(128, 128, 128))) << "the half-black spinner over white";
    // The tile body reaches 22 units below its centre, so 18 is still inside. localToContent
    // applies the tile's turn of -8 degrees, and the factor 2 below converts content units to
    // pixels.
    const Point edge = app.find("QU")->localToContent({0, 18});  // inside the turned tile, below its text
    EXPECT_TRUE(near(sdl::pixelRgb(shot.get(), int(edge.x * 2), int(edge.y * 2)), rgb(51, 128, 230)));
}
