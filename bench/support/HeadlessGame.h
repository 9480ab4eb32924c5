#pragma once
// What the drawing figures start from: an App on the fake platform (a 640 x 1136 phone, the
// game's own language files among its resources, no log) and a headless screen of that size
// drawn by the window's renderer.
#include "../../tests/app/support/LanguageResources.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/HeadlessScreen.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace bench {

class HeadlessGame {
public:
    static constexpr int K_WIDTH = 640;
    static constexpr int K_HEIGHT = 1136;

    HeadlessGame()
        : headless({.screenWidth = K_WIDTH, .screenHeight = K_HEIGHT, .resourceDir = QUORVANE_RESOURCE_DIR}),
          fakes(headless.engine().mainQueue(), headless.clock()),
          app(headless.engine(), platform(),
              {.logSink = [](std::string_view) {},
               .settings = game::BuildSettings::load(QUORVANE_RESOURCE_DIR,
                                                     [](const std::string&) { return std::optional<std::string>(); })}),
          screen_(app.engine.display(), app.engine.fonts(), K_WIDTH, K_HEIGHT) {}
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void draw() { screen_.draw(); }
    // QUORVANE_BENCH_SHOT=<file.png> keeps a picture of the frame measured, to look at.
    void saveIfAsked() const {
        if (const char* file = std::getenv("QUORVANE_BENCH_SHOT")) engine::sdl::savePng(screen_.surface(), file);
    }

    engine::harness::HeadlessApp headless;
    engine::FakePlatform fakes;
    game::App app;

private:
    engine::Platform platform() {
        apptest::addLanguageResources(fakes.files);
        return fakes.platform();
    }

    engine::sdl::HeadlessScreen screen_;
};

}  // namespace bench
