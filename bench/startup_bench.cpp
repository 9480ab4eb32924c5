// Figures of the start-up that the first frame waits for: reading the word content of both
// languages (about 27,000 words in 244 files) from the resource folder.
#include <benchmark/benchmark.h>

#include "game/core/WordContentLoader.h"

namespace {

void BM_WordContentLoad(benchmark::State& state) {
    size_t words = 0;
    for (auto _ : state) {
        const core::WordContent content = core::WordContentLoader::load(QUORVANE_RESOURCE_DIR);
        words = 0;
        for (const auto* table : {&content.EnglishCategoryTable(), &content.FrenchCategoryTable()})
            for (const auto& [code, list] : *table) words += list.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_WordContentLoad)->Unit(benchmark::kMillisecond);

}  // namespace
