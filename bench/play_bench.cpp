// Figures of the play screen: one headless frame of its whole view set (header, banner, coin
// counter, two rows of answer slots with their hint badges, a tray of ten blocks and the four
// joker buttons) at 640 x 1136, drawn by the game's own builders with the game's pictures,
// fonts and theme.
#include "../tests/play/support/PlayViewSet.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace {

// The game's App on the fake platform, its theme and texts loaded, English chosen.
class PlayScreenWorld : public bench::HeadlessGame {
public:
    PlayScreenWorld() {
        app.localization.init("en");
        app.theme.loadRecordedTheme();
        app.selection.modeSelected = "en";
        const engine::Color bg = app.theme.getColor(shell::ThemeManager::K_BG);
        app.engine.display().setBackgroundColor(bg.r, bg.g, bg.b);
    }

    play::PlayViewKit kit() {
        return {app.engine.display(), app.theme, app.blockColors, app.device, app.localization, app.selection};
    }
    engine::Group& view() { return app.engine.stage().sceneLayer(); }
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
