#include <benchmark/benchmark.h>

#include <string>

// A baseline for the figures the other benchmarks add: building one short string.
static void BM_Baseline(benchmark::State& state) {
    for (auto _ : state) {
        std::string s = "QUORVANE";
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Baseline);
