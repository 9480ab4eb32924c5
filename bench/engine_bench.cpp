// Figures of the engine: one frame of a play-screen-like tree drawn headless at 640 x 1136;
// that frame and one of a thousand objects beside the same frames drawn by plain SDL calls;
// the draw signature that decides whether a window frame is drawn; and one frame of timers
// and transitions with 100 running tweens.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "PlayScreenLike.h"
#include "RawSdlFrame.h"
#include "engine/display/DrawSignature.h"

using namespace engine;
using bench::PlayScreenLike;

namespace {

// The field of small tiles that makes the play screen's 70 objects a thousand.
constexpr int kThousandObjectsField = 310;

// This thread's processor time: on a machine shared with other work, the time a frame was
// waiting for a processor would otherwise count as drawing.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_PlayScreenFrameHeadless(benchmark::State& state) {
    PlayScreenLike screen;
    screen.frame();  // the first frame makes the cached pictures
    screen.saveIfAsked();
    for (auto _ : state) screen.frame();
    state.counters["objects"] = screen.objects();
}
BENCHMARK(BM_PlayScreenFrameHeadless)->Unit(benchmark::kMillisecond);

// The engine's frame and the same frame in plain SDL calls, side by side: each iteration draws
// a run of frames with one and then a run with the other, so that both meet the machine in the
// same state, and times all but the first frame of each run, so that each is measured as a game
// draws, every frame after one like it (drawing one and the other in turns instead leaves each
// frame to start on the other's cold caches). Counters: the mean frame time of each and the
// median of their ratios, engine over raw SDL.
void BM_EngineOverRawSdl(benchmark::State& state) {
    constexpr int kRun = 6;  // frames per run, the first not timed
    PlayScreenLike scene(static_cast<int>(state.range(0)));
    scene.frame();  // the first frame makes the cached pictures
    bench::RawSdlFrame raw(scene.engine().display(), scene.engine().fonts(), scene.turning(), 640, 1136);
    raw.draw(scene.turning().rotation);
    // Both must show the same picture, or the comparison means nothing.
    const long differing = bench::differentPixels(scene.surface(), raw.surface(), 2);
    state.counters["differing_px"] = static_cast<double>(differing);
    if (differing > 640 * 1136 / 1000) {
        state.SkipWithError("the raw SDL frame does not show what the engine draws");
        return;
    }
    scene.saveIfAsked(std::to_string(scene.objects()));
    double engineSeconds = 0, rawSeconds = 0;
    std::vector<double> ratios;
    const auto timeRun = [&](auto&& drawFrame) {
        double seconds = 0;
        for (int i = 0; i < kRun; ++i) {
            const double t = threadSeconds();
            drawFrame(scene.turn());
            if (i > 0) seconds += threadSeconds() - t;
        }
        return seconds / (kRun - 1);
    };
    for (auto _ : state) {
        const double e = timeRun([&](double) { scene.runAndDraw(); });
        const double r = timeRun([&](double degrees) { raw.draw(degrees); });
        engineSeconds += e;
        rawSeconds += r;
        ratios.push_back(e / r);
        state.SetIterationTime(e + r);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    const double n = static_cast<double>(state.iterations());
    state.counters["objects"] = scene.objects();
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["raw_sdl_ms"] = rawSeconds / n * 1e3;
    state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_EngineOverRawSdl)->Arg(0)->Arg(kThousandObjectsField)->UseManualTime()->Unit(benchmark::kMillisecond);

// The cost of deciding whether a window frame needs drawing, on the same two scenes.
void BM_DrawSignature(benchmark::State& state) {
    PlayScreenLike scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(drawSignature(scene.engine().display()));
    state.counters["objects"] = scene.objects();
}
BENCHMARK(BM_DrawSignature)->Arg(0)->Arg(kThousandObjectsField)->Unit(benchmark::kMicrosecond);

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
