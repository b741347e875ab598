// A whole level played headless by the autoplay bot: CPU time per frame (median and worst).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/PlayedLevel.h"

namespace {

/// Plays shipped level `level` to its end; returns the CPU time of every frame in µs.
std::vector<double> PlayLevel(int level) {
    std::vector<double> frames;
    frames.reserve(2000);
    Bench::PlayedLevel played(level);
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        if (!played.Frame()) {
            break;
        }
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        frames.push_back(spent.count());
    }
    return frames;
}

void BM_AutoplayLevel(benchmark::State& state) {
    std::vector<double> all;
    for (auto _ : state) {
        std::vector<double> frames = PlayLevel(static_cast<int>(state.range(0)));
        all.insert(all.end(), frames.begin(), frames.end());
        state.counters["frames"] = static_cast<double>(frames.size());
    }
    std::sort(all.begin(), all.end());
    state.counters["median_us"] = all.empty() ? 0 : all[all.size() / 2];
    state.counters["worst_us"] = all.empty() ? 0 : all.back();
}
BENCHMARK(BM_AutoplayLevel)->Arg(2)->Arg(3)->Arg(9)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
