// Figures of the play screen itself, on the game's own content at 640 x 1136 headless:
//  - one frame (timers, tweens, drawing) while the ten blocks of a tray fly in;
//  - one whole word set-up (the word drawn, its blocks cut, the view models and the slot, hint
//    and tray views built) plus its save (both state files, latestState, the other language's
//    counters), with the files in memory and, for the second figure, on the disk.
#include "../tests/app/support/LanguageResources.h"
#include "engine/desktop/DesktopFiles.h"
#include "engine/sdl/HeadlessScreen.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"
#include "game/app/Startup.h"
#include "game/play/HintViewBuilder.h"
#include "game/play/PlayGroundScene2.h"
#include "game/play/PlayGroundViews.h"
#include "game/play/PlayStateFiles.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// Folder, state file, scene parameter and word set-up are all keyed by this one code, so they have
// to agree on it.
constexpr const char* K_CODE = "cat0001";

// The started game on the fake platform, its files in memory or in a fresh folder on disk.
class PlayScreenGame {
public:
    // The initialisers lean on each other: the fakes need the headless engine's queue and clock,
    // platform() needs the fakes and disk_, and screen_ needs the app's display and fonts. The
    // fixed seed gives the app's random choices the same start in each run, so that figures can be
    // compared.
    explicit PlayScreenGame(bool onDisk)
        : headless_({.screenWidth = 640, .screenHeight = 1136, .resourceDir = QUORVANE_RESOURCE_DIR}),
          fakes_(headless_.engine().mainQueue(), headless_.clock()),
          disk_(onDisk ? diskFiles() : nullptr),
          app(headless_.engine(), platform(),
              {.logSink = [](std::string_view) {},
               .randomSeed = 7,
               .settings = game::BuildSettings::load(QUORVANE_RESOURCE_DIR,
                                                     [](const std::string&) { return std::optional<std::string>(); })}),
          screen_(app.engine.display(), app.engine.fonts(), 640, 1136) {
        // Home is an empty scene here, so no home views add to the figures.
        app.engine.scenes().registerScene(shell::SceneNames::K_HOME, [] { return std::make_shared<engine::Scene>(); });
        startup_.run();
        headless_.advance(100);
        app.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL, 0);
    }
    ~PlayScreenGame() {
        // Without a disk store folder_ was never set, so there is nothing to remove.
        if (disk_) std::filesystem::remove_all(folder_);
    }

    // The category's state as the category list makes it, then the play screen entered.
    void enterPlayScreen() {
        // The state has to be in its file before the scene is entered, and the category's folder
        // has to be made before that file is saved.
        core::GameState1 state = core::spawnDefaultGameState1();
        app.directories.createDirectory(core::categoryFolder("en", K_CODE), core::Directory::Documents);
        app.wordLogic.initStateBlockListForEachCategory(state, K_CODE, "en");
        app.gameStates.saveGameState(state, core::categoryStatePath("en", K_CODE));
        app.engine.scenes().gotoScene(shell::SceneNames::K_PLAYGROUND,
                                      {.params = shell::PlaySceneParams{"FRUITS", K_CODE}});
        // Three seconds of game time pass before anything is measured, so the entry itself stays
        // out of the figure.
        headless_.advance(3000);
    }
    play::PlayGroundScene2& screen() {
        // The shared pointer is a temporary, so the reference lasts only as long as the scene
        // manager keeps the scene. The cast gives null for another scene type, so the play screen
        // must be registered under this name.
        return *std::dynamic_pointer_cast<play::PlayGroundScene2>(app.engine.scenes().getScene(shell::SceneNames::K_PLAYGROUND));
    }
    play::PlayViewKit kit() {
        return {app.engine.display(), app.theme, app.blockColors, app.device, app.localization, app.selection};
    }
    void frame() {
        headless_.frames(1);
        screen_.draw();
    }

private:
    // Called while app is being initialised. On disk only the files service is swapped; the other
    // eight services stay the fake ones. The app gets a reference to *disk_, which must therefore
    // outlive it.
    engine::Platform platform() {
        apptest::addLanguageResources(fakes_.files);
        engine::Platform platform = fakes_.platform();
        if (disk_) return {*disk_, platform.http, platform.audio, platform.device, platform.system,
                           platform.notifications, platform.gameNetwork, platform.analytics, platform.ads};
        return platform;
    }
    // Also sets folder_, which the destructor removes. The process id keeps two processes apart,
    // but two disk games alive in one process would share the folder.
    std::unique_ptr<engine::DesktopFiles> diskFiles() {
        folder_ = std::filesystem::temp_directory_path() / ("quorvane-bench-" + std::to_string(::getpid()));
        return std::make_unique<engine::DesktopFiles>(engine::DesktopDirectories{.documents = folder_ / "documents",
                                                                                 .caches = folder_ / "caches",
                                                                                 .temporary = folder_ / "tmp",
                                                                                 .resource = QUORVANE_RESOURCE_DIR,
                                                                                 .platform = folder_ / "platform"},
                                                      [](std::string_view) {});
    }

    engine::harness::HeadlessApp headless_;
    engine::FakePlatform fakes_;
    // Must stay above disk_: members are initialised in the order declared, and diskFiles()
    // assigns folder_ while disk_ is being initialised.
    std::filesystem::path folder_;
    std::unique_ptr<engine::DesktopFiles> disk_;

public:
    // Public, but declared here on purpose: after the fakes and disk_ that it uses, and before
    // screen_ and startup_, which use it. Destruction runs the other way round.
    game::App app;

private:
    engine::sdl::HeadlessScreen screen_;
    game::Startup startup_{app};
};

void BM_PlayScreenFrameWhileTenBlocksFly(benchmark::State& state) {
    PlayScreenGame game(false);
    game.enterPlayScreen();
    auto& screen = game.screen();
    auto& app = game.app;
    play::PlayGroundSceneAnimation animation({app.timers, app.transitions, app.engine.timers(), app.engine.transitions(),
                                              app.animations, app.sound, app.engine.display().contentHeight(),
                                              screen.lifeline()});
    int frames = 0;
    // At 20 ms a frame, 25 frames are 500 ms, so the flight restarts at frames 0, 25, 50 and so on
    // with blocks still moving.
    for (auto _ : state) {
        // Every block leaves the bottom edge again before the first has landed (600 ms).
        if (frames++ % 25 == 0) {
            // Starting the flight is not part of a frame's cost, so the clock stands still for it.
            state.PauseTiming();
            animation.animateBlockLetters(screen.blocks(), screen.homePositions());
            state.ResumeTiming();
        }
        game.frame();
    }
    state.counters["blocks"] = static_cast<double>(screen.blocks().size());
}
BENCHMARK(BM_PlayScreenFrameWhileTenBlocksFly)->Unit(benchmark::kMillisecond);

void BM_WordSetUpAndSave(benchmark::State& state) {
    PlayScreenGame game(state.range(0) == 1);
    auto& app = game.app;
    core::GameState1 category = core::spawnDefaultGameState1();
    app.directories.createDirectory(core::categoryFolder("en", K_CODE), core::Directory::Documents);
    play::PlayStateFiles files(app.gameStates, app.log);
    // With no saved play state to load, the records are put together from the stored English
    // language state, which must already exist, and a fresh category.
    auto records = files.loadPlayStates("en", K_CODE);
    if (!records) records = play::PlayStateFiles::Records{*app.gameStates.loadGameStateAs<core::GameStates>(
                                                              core::LanguageState::path("en")),
                                                          category};
    const auto kit = game.kit();
    // The kit and both builders are made once, outside the loop, so only their use is timed.
    const play::PlayGroundViews views(kit);
    const play::HintViewBuilder hints(kit);
    for (auto _ : state) {
        // records outlives the iteration, so whatever one set-up changes in it is what the next
        // one starts from.
        auto services = app.wordLogic.initNewStateBlockListByCategory(records->category, K_CODE, records->language, "en",
                                                                      app.localization);
        auto docks = views.getDocksView(services);
        // The badges are built on the docks just made, so the docks come first.
        auto badges = hints.buildView(records->category, docks.docks);
        auto tray = views.getLettersBlocksView(services);
        files.saveAllStates("en", K_CODE, *records);
        benchmark::DoNotOptimize(tray.data());
        benchmark::DoNotOptimize(badges.data());
    }
}
// Runs twice: onDisk 0 keeps the files in memory, 1 writes them to the temporary folder.
BENCHMARK(BM_WordSetUpAndSave)->Arg(0)->Arg(1)->ArgName("onDisk")->Unit(benchmark::kMillisecond);

}  // namespace
