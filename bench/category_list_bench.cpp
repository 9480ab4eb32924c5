// Figures of the category list at 640 x 1136: one headless frame of the whole list (122 rows
// of the shipped English content with their medals, scrolled into the middle), and building
// the screen on a fresh start: opening every category in the language state, the entries and
// their 122 rows in the scroll view.
#include "../tests/app/support/LanguageResources.h"
#include "../tests/app/support/RecordingScene.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/HeadlessScreen.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"
#include "game/app/Startup.h"
#include "game/core/LanguageState.h"
#include "game/menus/CategoryListScene.h"
#include "game/shell/SceneNames.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace SceneNames = shell::SceneNames;

// The game started on the fake platform (its language files among the resources), with a
// recorder standing in for the home screen.
class CategoryListWorld {
public:
    CategoryListWorld()
        : headless_({.screenWidth = 640, .screenHeight = 1136, .resourceDir = QUORVANE_RESOURCE_DIR}),
          fakes_(headless_.engine().mainQueue(), headless_.clock()),
          app_(headless_.engine(), platform(),
               {.logSink = [](std::string_view) {},
                .settings = game::BuildSettings::load(QUORVANE_RESOURCE_DIR,
                                                      [](const std::string&) { return std::optional<std::string>(); })}),
          screen_(app_.engine.display(), app_.engine.fonts(), 640, 1136) {
        apptest::RecordingScene::stand(scenes(), SceneNames::K_HOME);
        startup_.run();
        headless_.advance(100);
    }

    engine::SceneManager& scenes() { return app_.engine.scenes(); }
    void open() {
        scenes().gotoScene(SceneNames::K_CATEGORY_LIST);
    }
    void leave() {
        scenes().gotoScene(SceneNames::K_HOME);
        scenes().removeScene(SceneNames::K_CATEGORY_LIST);
    }
    std::shared_ptr<menus::CategoryListScene> list() {
        return std::dynamic_pointer_cast<menus::CategoryListScene>(scenes().getScene(SceneNames::K_CATEGORY_LIST));
    }
    engine::harness::HeadlessApp& headless() { return headless_; }
    // Rows of every kind: no medal up to six, by a spread of solved words in each category.
    void seedProgress() {
        const std::string path = core::LanguageState::path("en");
        auto state = *app_.gameStates.loadGameStateAs<core::GameStates>(path);
        core::Number solved = 0;
        for (auto& [code, record] : *state.categoryList) {
            record.wordAchieved = solved;
            record.totalWord = 250;
            solved = (solved + 23) % 230;
        }
        app_.gameStates.saveGameState(state, path);
    }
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
    game::Startup startup_{app_};
};

void BM_CategoryListFrameHeadless(benchmark::State& state) {
    CategoryListWorld world;
    world.seedProgress();
    world.open();
    world.headless().advance(1000);
    // Into the middle of the list, as a player's drags would leave it.
    for (int i = 0; i < 16; ++i) world.headless().drag({{160, 500}, {160, 100}}, 20);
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
