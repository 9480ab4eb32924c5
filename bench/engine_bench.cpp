// Figures of the engine: one frame of a play-screen-like tree drawn headless at 640 x 1136,
// and one frame of timers and transitions with 100 running tweens.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/sdl/Canvas.h"
#include "engine/sdl/HeadlessScreen.h"
#include "engine/testing/HeadlessApp.h"

using namespace engine;

namespace {

const std::filesystem::path kFonts = std::filesystem::path(QUORVANE_RESOURCE_DIR) / "assets/fonts";

// A folder with one round picture (plain and "@2x"), so that the figure does not hang on the
// game's own pictures.
std::filesystem::path pictureFolder() {
    const auto dir = std::filesystem::temp_directory_path() / ("quorvane-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (auto [name, size] : {std::pair{"disc.png", 36}, std::pair{"disc@2x.png", 72}}) {
        sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_LockSurface(s.get());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
                const bool in = dx * dx + dy * dy < size * size / 4.0;
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = in ? 0xFFFFFFFFu : 0;
            }
        SDL_UnlockSurface(s.get());
        sdl::savePng(s.get(), dir / name);
    }
    return dir;
}

// About sixty objects laid out like the play screen: a header of texts, a banner, six answer
// slots and their hints (pictures), four joker buttons (pictures on strips) and a tray of ten
// letter tiles (rounded bodies with their letters and edges); one tile turns, as a shake does.
class PlayScreenLike {
public:
    PlayScreenLike()
        : folder_(pictureFolder()),
          app_({.screenWidth = 640, .screenHeight = 1136, .resourceDir = folder_}),
          screen_(app_.engine().display(), app_.engine().fonts(), 640, 1136) {
        app_.engine().fonts().registerFont("Bold", kFonts / "Manrope-Bold.ttf");
        app_.engine().fonts().registerFont("Light", kFonts / "Manrope-Light.ttf");
        build();
    }
    ~PlayScreenLike() { std::filesystem::remove_all(folder_); }

    void frame() {
        turning_->rotation = turning_->rotation > 3 ? -4 : turning_->rotation + 1;
        app_.frames(1);
        screen_.draw();
    }
    int objects() const { return objects_; }
    // QUORVANE_BENCH_SHOT=<file.png> keeps a picture of the frame measured, to look at.
    void saveIfAsked() const {
        if (const char* file = std::getenv("QUORVANE_BENCH_SHOT")) sdl::savePng(screen_.surface(), file);
    }

private:
    template <class T>
    std::shared_ptr<T> add(Group& parent, std::shared_ptr<T> object, double x, double y) {
        object->x = x;
        object->y = y;
        ++objects_;
        return parent.insert(object);
    }
    std::shared_ptr<Text> text(Group& parent, const char* s, const char* font, double size, double x, double y) {
        return add(parent, app_.engine().display().newText({.text = s, .font = font, .fontSize = size}), x, y);
    }

    void build() {
        Display& d = app_.engine().display();
        d.setBackgroundColor(0.97f, 0.96f, 0.93f);
        Group& view = d.stage().sceneLayer();
        add(view, d.newRect(320, 30), 160, 15)->setFillColor(1, 1, 1);
        for (auto t : {text(view, "128", "Bold", 45, 160, 45), text(view, "MOTS", "Light", 17, 160, 78),
                       text(view, "Apprenti", "Light", 13, 160, 100), text(view, "2 450", "Light", 20, 270, 15)})
            t->setFillColor(0.2f, 0.2f, 0.25f);
        add(view, d.newRoundedRect(100, 1, 1), 160, 90)->setFillColor(0, 0, 0, 0.2f);
        add(view, d.newRect(320, 40), 160, 130)->setFillColor(0.9f, 0.5f, 0.2f);
        add(view, d.newLine(0, 110, 320, 110), 0, 0);
        add(view, d.newLine(0, 150, 320, 150), 0, 0);
        text(view, "Les fruits d'été", "Light", 17, 160, 130);
        for (int i = 0; i < 6; ++i) {
            add(view, d.newRect(20, 20), 60 + 40 * i, 220)->alpha = 0.01;
            add(view, d.newImage("disc.png", 8, 8), 60 + 40 * i, 220);
            add(view, d.newImage("disc.png", 16, 16), 60 + 40 * i, 250)->setFillColor(0.3f, 0.6f, 0.9f);
        }
        for (int i = 0; i < 4; ++i) {
            const double x = 40 + 80 * i;
            add(view, d.newImage("disc.png", 45, 12), x, 540)->setFillColor(0.2f, 0.7f, 0.4f);
            add(view, d.newRect(45, 2), x, 547)->setFillColor(0, 0, 0, 0.1f);
            add(view, d.newImage("disc.png", 20, 20), x, 530);
        }
        for (int i = 0; i < 10; ++i) {
            auto tile = add(view, d.newGroup(), 40 + 48 * (i % 6), 380 + 50 * (i / 6));
            --objects_;  // the group itself draws nothing
            auto body = add(*tile, d.newRoundedRect(40, 36, 3), 0, 0);
            body->setFillColor(0.2f + 0.05f * i, 0.5f, 0.8f);
            text(*tile, i % 2 ? "QU" : "ÉTÉ", "Bold", 17, 0, 0);
            add(*tile, d.newRect(40, 2), 0, 19)->setFillColor(0, 0, 0, 0.1f);
            if (i == 3) turning_ = tile;
        }
    }

    std::filesystem::path folder_;
    harness::HeadlessApp app_;
    sdl::HeadlessScreen screen_;
    std::shared_ptr<Group> turning_;
    int objects_ = 0;
};

void BM_PlayScreenFrameHeadless(benchmark::State& state) {
    PlayScreenLike screen;
    screen.frame();  // the first frame makes the cached pictures
    screen.saveIfAsked();
    for (auto _ : state) screen.frame();
    state.counters["objects"] = screen.objects();
}
BENCHMARK(BM_PlayScreenFrameHeadless)->Unit(benchmark::kMillisecond);

// 100 tweens of position, alpha, scale and rotation, and 20 repeating timers, all running.
void BM_TimersAndTweensFrame(benchmark::State& state) {
    harness::HeadlessApp app({.screenWidth = 640, .screenHeight = 1136});
    Group& view = app.engine().stage().sceneLayer();
    for (int i = 0; i < 100; ++i) {
        auto r = view.insert(Rect::create(10, 10));
        app.engine().transitions().to(r, {.x = 300, .y = 500, .alpha = 0.5, .xScale = 2, .rotation = 90,
                                          .time = 1000000000, .easing = easing::inOutQuad});
    }
    int calls = 0;
    for (int i = 0; i < 20; ++i)
        app.engine().timers().performWithDelay(20 * (1 + i % 5), [&](const TimerEvent&) { ++calls; }, -1);
    for (auto _ : state) app.frames(1);
    benchmark::DoNotOptimize(calls);
    state.counters["tweens"] = static_cast<double>(app.engine().transitions().runningCount());
}
BENCHMARK(BM_TimersAndTweensFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
