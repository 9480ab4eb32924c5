// One frame of every screen and overlay the player meets, at 640 x 1136 headless: the engine's
// 20 ms frame (timers, tweens, listeners) and the drawing of the whole screen by the window's
// renderer, as the median of the frames measured. The category list while it scrolls and the
// play screen while blocks fly have figures of their own (category_list_bench,
// play_screen_bench).
#include "../tests/app/support/HomeWorld.h"
#include "../tests/app/support/PlayScreen.h"
#include "engine/sdl/HeadlessScreen.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/SceneNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace SceneNames = shell::SceneNames;

// A game brought to one screen, at 640 x 1136.
class ScreenWorld {
public:
    virtual ~ScreenWorld() = default;
    virtual apptest::GameHarness& game() = 0;

    void expectOverlay(const char* overlay) {
        if (game().overlay() != overlay) throw std::logic_error(std::string("the overlay is not ") + overlay);
    }
};

// The game started onto home, at rest: the title in, before any prompt.
class HomeScreenWorld : public ScreenWorld {
public:
    HomeScreenWorld() {
        home_.game.writeDocument("noti_confirm", "1");
        home_.start();
        home_.game.advance(2320);
    }
    apptest::GameHarness& game() override { return home_.game; }
    apptest::HomeWorld& home() { return home_; }


private:
    apptest::HomeWorld home_{{.device = "iphone-tall"}};
};

// The play screen on the fixture content, with the game's own list and overlays.
class PlayScreenWorld : public ScreenWorld {
public:
    explicit PlayScreenWorld(bool tutorial) : play_({.tutorial = tutorial, .realCategoryList = true, .realOverlays = true}) {}
    apptest::GameHarness& game() override { return play_.game; }
    apptest::PlayScreen& play() { return play_; }

private:
    apptest::PlayScreen play_;
};

// A screen with no parameters, entered from a blank screen as a menu button enters it.
class MenuScreenWorld : public ScreenWorld {
public:
    explicit MenuScreenWorld(const char* scene) {
        game_.startOnBlank();
        game_.app.engine.scenes().gotoScene(scene);
        game_.advance(3000);
    }
    apptest::GameHarness& game() override { return game_; }

private:
    apptest::GameHarness game_{{.device = "iphone-tall"}};
};

struct Screen {
    const char* name;
    std::function<std::unique_ptr<ScreenWorld>()> reach;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> list = {
        {"home", [] { return std::make_unique<HomeScreenWorld>(); }},
        {"home+language",
         [] {
             auto w = std::make_unique<HomeScreenWorld>();
             w->home().tap("languageLabel");
             w->game().advance(1000);
             w->expectOverlay(SceneNames::K_LANGUAGE);
             return w;
         }},
        {"home+exit-confirmation",
         [] {
             auto w = std::make_unique<HomeScreenWorld>();
             w->game().headless.pressBack();
             w->game().advance(1000);
             w->expectOverlay(SceneNames::K_POP_UP);
             return w;
         }},
        {"play",
         [] {
             auto w = std::make_unique<PlayScreenWorld>(false);
             w->play().enterAndSettle();
             return w;
         }},
        {"play+tutorial",
         [] {
             auto w = std::make_unique<PlayScreenWorld>(true);
             w->play().enterAndSettle();
             w->expectOverlay(SceneNames::K_TUTORIAL);
             return w;
         }},
        {"play+win",
         [] {
             auto w = std::make_unique<PlayScreenWorld>(false);
             w->play().enterAndSettle();
             w->play().solve();
             w->game().advance(5000);
             w->expectOverlay(SceneNames::K_GAME_OVER);
             return w;
         }},
        {"settings", [] { return std::make_unique<MenuScreenWorld>(SceneNames::K_SETTING); }},
        {"credits", [] { return std::make_unique<MenuScreenWorld>(SceneNames::K_CREDITS); }},
        {"more-games", [] { return std::make_unique<MenuScreenWorld>(SceneNames::K_MORE_GAME); }},
    };
    return list;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_ScreenFrameHeadless(benchmark::State& state) {
    const Screen& screen = screens().at(static_cast<size_t>(state.range(0)));
    state.SetLabel(screen.name);
    const auto world = screen.reach();
    auto& game = world->game();
    engine::sdl::HeadlessScreen pixels(game.app.engine.display(), game.app.engine.fonts(), 640, 1136);
    pixels.draw();  // the first frame makes the cached pictures and texts
    std::vector<double> frames, draws;
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    for (auto _ : state) {
        const auto start = Clock::now();
        game.advance(20);
        const auto drawing = Clock::now();
        pixels.draw();
        const auto end = Clock::now();
        frames.push_back(ms(end - start));
        draws.push_back(ms(end - drawing));
    }
    // Animations make some frames dearer than others: the median frame is the figure.
    state.counters["median_ms"] = median(frames);
    state.counters["draw_ms"] = median(draws);
}
BENCHMARK(BM_ScreenFrameHeadless)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

}  // namespace
