// Quorvane on the desktop: reads the command line, builds the engine on the real clock, the
// desktop platform and the game's App, and runs them in a phone-shaped window.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/DesktopRunner.h"
#include "engine/app/Engine.h"
#include "engine/desktop/CommandLine.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/ResourceFolder.h"
#include "engine/desktop/SystemOverlays.h"
#include "engine/time/SteadyClock.h"
#include "game/app/App.h"
#include "game/app/Startup.h"
#include "game/shell/FontUtils.h"

namespace {

engine::EngineConfig engineConfig(const engine::CommandLineOptions& options, const std::filesystem::path& resources) {
    const engine::PixelSize screen = options.size.value_or(options.device.pixels);
    return {.screenWidth = screen.width, .screenHeight = screen.height, .resourceDir = resources};
}

// The seed of the game's random draws (the words, the cuts into blocks), from
// QUORVANE_RANDOM_SEED when it holds a number. Only the journey test sets it, so that the
// headless twin it runs beside the game draws the same words: the game keeps a word it has
// drawn in memory until the player leaves it. A player's game takes the clock's.
std::optional<uint32_t> randomSeed() {
    const char* text = std::getenv("QUORVANE_RANDOM_SEED");
    uint32_t seed = 0;
    if (!text || !*text) return std::nullopt;
    const auto end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, seed);
    if (error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

int run(const engine::CommandLineOptions& options) {
    // Installed, the resources sit beside the program; run from the build, in the build.
    const std::filesystem::path resources =
        engine::resourceFolder(engine::runningProgram(), QUORVANE_INSTALLED_RESOURCE_DIR, QUORVANE_RESOURCE_DIR);
    engine::SteadyClock clock;
    engine::Engine engine(clock, engineConfig(options, resources));
    // The window first: without a display there is nothing to start the rest for.
    engine::DesktopRunner runner(engine, "Quorvane");

    std::optional<engine::SystemOverlays> overlays;
    engine::DesktopPlatformSetup setup;
    setup.options = options;
    setup.resourceDir = resources;
    setup.buildVersion = QUORVANE_VERSION;
    setup.systemHooks.onExit = [&engine] { engine.requestExit(); };
    setup.showBanner = [&overlays](const std::string& message) {
        if (overlays) overlays->showBanner(message);
    };
    engine::DesktopPlatform desktop(engine.mainQueue(), clock, std::move(setup));
    game::App app(engine, desktop.platform(), {.randomSeed = randomSeed()});
    overlays.emplace(engine, desktop.system, shell::FontUtils::gameFont_bold);

    game::Startup startup(app);
    startup.run();
    return runner.run();
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = engine::CommandLine::parse(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "quorvane: %s\n\n%s", parsed.error.c_str(), engine::CommandLine::usage("quorvane").c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(engine::CommandLine::usage("quorvane").c_str(), stdout);
        return 0;
    }
    try {
        return run(*parsed.options);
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
