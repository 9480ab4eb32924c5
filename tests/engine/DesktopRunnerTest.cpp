// The game's window, for real: an X server of our own (Xvfb), a window, frames, a mouse tap
// through SDL's event queue and what the window shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DesktopRunner.h"
#include "support/VirtualDisplay.h"
#include "engine/time/SteadyClock.h"
#include "EngineTestSupport.h"
#include "PixelCheck.h"

using namespace engine;
using namespace engine::testpixels;

using engine::testsupport::FunctionScene;
using engine::testsupport::shotDir;

namespace {

// A 640 x 1136 engine on the real clock, with an X server of the test's own to open its window on.
class DesktopRunnerWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!::testsupport::VirtualDisplay::installed()) GTEST_SKIP() << "Xvfb is not installed";
        x.emplace();
        ASSERT_TRUE(x->name()) << "Xvfb did not start";
        setenv("DISPLAY", x->name()->c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
    }

    std::optional<::testsupport::VirtualDisplay> x;
    SteadyClock clock;
    Engine engine{clock, {.screenWidth = 640, .screenHeight = 1136}};
};

}  // namespace

TEST_F(DesktopRunnerWindow, OpensAPhoneShapedWindowDrawsTakesATapAndEndsCleanly) {
    engine.display().setBackgroundColor(1, 1, 1);
    std::vector<std::string> log;
    Point tapped;
    engine.runtime().addSystemListener([&](const SystemEvent& e) { log.emplace_back(e.name()); });
    engine.scenes().registerScene("s", [&] {
        return std::make_shared<FunctionScene>([&](Scene& s) {
            auto button = s.view().insert(Rect::create(100, 100));
            button->x = 160;
            button->y = 284;
            button->setFillColor(0.9f, 0.2f, 0.1f);
            button->addTapListener([&](const TapEvent& e) {
                log.push_back("tap");
                tapped = Point{e.x, e.y};
                return true;
            });
        });
    });
    engine.scenes().gotoScene("s");

    DesktopRunner runner(engine, "Quorvane test");
    int w = 0, h = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(runner.window(), &w, &h);
    SDL_GetRendererOutputSize(runner.renderer(), &outW, &outH);
    EXPECT_NEAR(double(w) / h, 640.0 / 1136.0, 0.01) << w << "x" << h;
    EXPECT_LE(h, 1024) << "the window fits the screen";

    // A click at the content point (160, 284), pushed through SDL like a real one.
    const Letterbox box = Letterbox::fit(engine.display().area(), outW, outH);
    const Point at = box.toPixels({160, 284});
    const int wx = int(at.x * w / outW), wy = int(at.y * h / outH);
    std::optional<unsigned> drawn;
    engine.timers().performWithDelay(0, [&](const TimerEvent& e) {
        if (e.count == 3) {
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event click{};
                click.type = type;
                click.button.button = SDL_BUTTON_LEFT;
                click.button.x = wx;
                click.button.y = wy;
                SDL_PushEvent(&click);
            }
        }
        if (e.count == 10) {  // what the window showed on the last frame
            Uint32 pixel = 0;
            SDL_Rect one{int(at.x), int(at.y), 1, 1};
            if (SDL_RenderReadPixels(runner.renderer(), &one, SDL_PIXELFORMAT_RGB888, &pixel, 4) == 0)
                drawn = pixel & 0xFFFFFF;
            engine.requestExit();
        }
    }, -1);
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"applicationStart", "tap", "applicationExit"}));
    EXPECT_NEAR(tapped.x, 160, 1.5) << "within the rounding of the window's pixels";
    EXPECT_NEAR(tapped.y, 284, 1.5);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(near(*drawn, rgb(230, 51, 26), 4));
}

TEST_F(DesktopRunnerWindow, AnIdleWindowSleepsAndIsDrawnAgainOnlyWhenItChangesOrIsExposed) {
    auto block = engine.stage().sceneLayer().insert(Rect::create(100, 100));
    DesktopRunner runner(engine, "Quorvane test");
    // Nothing moves but three timers, 500, 600 and 700 ms after the start (the first once the
    // window has long settled on the screen).
    int64_t settled = 0;
    std::vector<int64_t> drawn;
    const auto at = [&](int64_t ms, std::function<void()> then) {
        engine.timers().performWithDelay(ms, [then](const TimerEvent&) { then(); });
    };
    at(500, [&] {
        settled = runner.drawnFrames();
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        exposed.window.windowID = SDL_GetWindowID(runner.window());
        SDL_PushEvent(&exposed);
    });
    at(600, [&] {
        drawn.push_back(runner.drawnFrames() - settled);
        block->x += 5;
    });
    at(700, [&] {
        drawn.push_back(runner.drawnFrames() - settled);
        engine.requestExit();
    });
    EXPECT_EQ(runner.run(), 0);
    EXPECT_GE(settled, 1) << "the first frame is drawn";
    EXPECT_EQ(drawn, (std::vector<int64_t>{1, 2})) << "drawn again once exposed, and once changed";
    // 700 ms are 35 frames when every frame runs; sleeping, the loop ran only the frames that
    // had work (the timers', the exposed window's, and the first few while the window opened).
    EXPECT_LE(engine.frameCount(), 10);
}

TEST(DesktopRunner, WithNoDisplaySaysSoInOneLine) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    SteadyClock clock;
    Engine engine(clock, {});
    try {
        DesktopRunner runner(engine, "Quorvane test");
        FAIL() << "a window opened with no display";
    } catch (const WindowError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("no display"), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos);
    }
}
