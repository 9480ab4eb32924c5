// Quorvane: builds the engine on the real clock, opens the game's window and runs it.
#include <cstdio>
#include <exception>

#include "engine/app/DesktopRunner.h"
#include "engine/app/Engine.h"
#include "engine/time/SteadyClock.h"

namespace {
// A phone screen until the command line chooses one: 640 x 1136 pixels, shown scaled to fit.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 1136;
}  // namespace

int main() {
    try {
        engine::SteadyClock clock;
        engine::Engine engine(clock, {.screenWidth = kScreenWidth, .screenHeight = kScreenHeight,
                                      .resourceDir = QUORVANE_RESOURCE_DIR});
        engine.display().setBackgroundColor(0.96f, 0.95f, 0.92f);
        engine::DesktopRunner runner(engine, "Quorvane");
        return runner.run();
    } catch (const engine::WindowError& e) {
        std::fprintf(stderr,
                     "quorvane: cannot open the game's window: %s. For a virtual display: "
                     "xvfb-run -s '-screen 0 1280x1024x24' ./dev run\n",
                     e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvane: %s\n", e.what());
        return 1;
    }
}
