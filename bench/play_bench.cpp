// Figures of the play screen: one headless frame of its whole view set (header, banner, coin
// counter, two rows of answer slots with their hint badges, a tray of ten blocks and the four
// joker buttons) at 640 x 1136, drawn by the game's own builders with the game's pictures,
// fonts and theme.
#include "../tests/app/support/LanguageResources.h"
#include "../tests/play/support/PlayViewSet.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/HeadlessScreen.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// An App on the fake platform (a 640 x 1136 phone), its theme and texts loaded, English chosen.
class PlayScreenWorld {
public:
    PlayScreenWorld()
        : headless_({.screenWidth = 640, .screenHeight = 1136, .resourceDir = QUORVANE_RESOURCE_DIR}),
          fakes_(headless_.engine().mainQueue(), headless_.clock()),
          app_(headless_.engine(), platform(),
               {.logSink = [](std::string_view) {},
                .settings = game::BuildSettings::load(QUORVANE_RESOURCE_DIR,
                                                      [](const std::string&) { return std::optional<std::string>(); })}),
          screen_(app_.engine.display(), app_.engine.fonts(), 640, 1136) {
        app_.localization.init("en");
        app_.theme.loadRecordedTheme();
        app_.selection.modeSelected = "en";
        const engine::Color bg = app_.theme.getColor(shell::ThemeManager::K_BG);
        app_.engine.display().setBackgroundColor(bg.r, bg.g, bg.b);
    }

    play::PlayViewKit kit() {
        return {app_.engine.display(), app_.theme, app_.blockColors, app_.device, app_.localization, app_.selection};
    }
    engine::Group& view() { return app_.engine.stage().sceneLayer(); }
    void draw() { screen_.draw(); }
    // QUORVANE_BENCH_SHOT=<file.png> keeps a picture of the frame measured, to look at.
    void saveIfAsked() const {
        if (const char* file = std::getenv("QUORVANE_BENCH_SHOT")) engine::sdl::savePng(screen_.surface(), file);
    }

private:
    engine::Platform platform() {
        apptest::addLanguageResources(fakes_.files);
        return fakes_.platform();
    }

    engine::harness::HeadlessApp headless_;
    engine::FakePlatform fakes_;
    game::App app_;
    engine::sdl::HeadlessScreen screen_;
};

int objectsIn(const engine::Group& group) {
    int count = 0;
    for (const auto& child : group.children()) {
        const auto* inner = dynamic_cast<const engine::Group*>(child.get());
        count += inner ? objectsIn(*inner) : 1;
    }
    return count;
}

void BM_PlayViewsFrameHeadless(benchmark::State& state) {
    PlayScreenWorld world;
    const auto word = playtest::scenarios()[1].word;  // two rows of slots, every hint shown
    const auto language = playtest::languageOfScenarios();
    const auto kit = world.kit();
    const auto set = playtest::buildPlayViewSet(kit, word, language, "Fruits and berries");
    world.view().insert(set.root);
    world.draw();  // the first frame makes the cached pictures and texts
    world.saveIfAsked();
    for (auto _ : state) world.draw();
    state.counters["objects"] = objectsIn(*set.root);
}
BENCHMARK(BM_PlayViewsFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
