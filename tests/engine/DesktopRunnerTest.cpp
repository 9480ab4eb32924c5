// The game's window, for real: an X server of our own (Xvfb), a window, frames, a mouse tap
// through SDL's event queue and what the window shows.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DesktopRunner.h"
#include "engine/time/SteadyClock.h"
#include "EngineTestSupport.h"
#include "PixelCheck.h"

using namespace engine;
using namespace engine::testpixels;

using engine::testsupport::FunctionScene;
using engine::testsupport::shotDir;

namespace {

// Xvfb on a free display number, for the length of a test.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c;
        while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::optional<std::string>& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::optional<std::string> name_;
};

bool haveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }


}  // namespace

TEST(DesktopRunner, OpensAPhoneShapedWindowDrawsTakesATapAndEndsCleanly) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay x;
    ASSERT_TRUE(x.name()) << "Xvfb did not start";
    setenv("DISPLAY", x.name()->c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");

    SteadyClock clock;
    Engine engine(clock, {.screenWidth = 640, .screenHeight = 1136});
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
