// Figures of the category list at 640 x 1136: one headless frame of the whole list (122 rows
// of the shipped English content with their medals, scrolled into the middle), and building
// the screen on a fresh start: opening every category in the language state, the entries and
// their 122 rows in the scroll view.
#include "../tests/app/support/RecordingScene.h"
#include "game/app/Startup.h"
#include "game/core/LanguageState.h"
#include "game/menus/CategoryListScene.h"
#include "game/shell/SceneNames.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

namespace SceneNames = shell::SceneNames;

// The game started onto home, with a recorder standing in for the home screen the list goes
// back to.
class CategoryListWorld : public bench::HeadlessGame {
public:
    CategoryListWorld() {
        startup_.run();
        headless.advance(100);
        apptest::RecordingScene::stand(scenes(), SceneNames::K_HOME);
    }

    engine::SceneManager& scenes() { return app.engine.scenes(); }
    void open() { scenes().gotoScene(SceneNames::K_CATEGORY_LIST); }
    void leave() {
        scenes().gotoScene(SceneNames::K_HOME);
        scenes().removeScene(SceneNames::K_CATEGORY_LIST);
    }
    std::shared_ptr<menus::CategoryListScene> list() {
        return std::dynamic_pointer_cast<menus::CategoryListScene>(scenes().getScene(SceneNames::K_CATEGORY_LIST));
    }
    // Rows of every kind, from no medal to six, by a spread of solved words.
    void seedProgress() {
        const std::string path = core::LanguageState::path("en");
        auto state = *app.gameStates.loadGameStateAs<core::GameStates>(path);
        core::Number solved = 0;
        for (auto& [code, record] : *state.categoryList) {
            record.wordAchieved = solved;
            record.totalWord = 250;
            solved = (solved + 23) % 230;
        }
        app.gameStates.saveGameState(state, path);
    }

private:
    game::Startup startup_{app};
};

void BM_CategoryListFrameHeadless(benchmark::State& state) {
    CategoryListWorld world;
    world.seedProgress();
    world.open();
    world.headless.advance(1000);
    // Into the middle of the list, as a player's drags would leave it.
    for (int i = 0; i < 16; ++i) world.headless.drag({{160, 500}, {160, 100}}, 20);
    world.draw();  // the first frame makes the cached pictures and texts
    world.saveIfAsked();
    for (auto _ : state) world.draw();
    state.counters["rows"] = static_cast<double>(world.list()->rows().size());
    state.counters["scrollY"] = world.list()->scrollView()->scrollY();
}
BENCHMARK(BM_CategoryListFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_CategoryListBuild(benchmark::State& state) {
    CategoryListWorld world;
    for (auto _ : state) {
        world.open();
        state.PauseTiming();
        world.leave();
        state.ResumeTiming();
    }
    world.open();
    state.counters["rows"] = static_cast<double>(world.list()->rows().size());
}
BENCHMARK(BM_CategoryListBuild)->Unit(benchmark::kMillisecond);

}  // namespace
