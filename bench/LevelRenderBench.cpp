// What a player sees: a shipped level played by the autoplay bot from its start to its end and
// rendered off-screen at 720×1280 with its interface, every frame waited for on the GPU. The
// counters are the frame times over the whole level (median, p95, p99, worst) in ms and the
// draw calls of a frame (median and most). Levels 1–6 with the first skin; then level 9, which
// strews sprinkles, and level 2 piped with the honey skin, whose liquid icing flows.
//
// LP_NUM_THREADS fixes llvmpipe's rasteriser threads for steadier figures on a shared machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/PlayedLevel.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/runtime/FrameStats.h"

namespace {

const char* const SKINS[] = {"", "Honey"};
constexpr glm::ivec2 SIZE{720, 1280};

// state.range(0): the level's number in the level list; state.range(1): the skin (SKINS).
void BM_PlayedLevelFrame(benchmark::State& state) {
    Engine::Display* display = Bench::OffscreenDisplay(SIZE);
    if (!display) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Engine::FrameStats stats;
    Engine::UIDrawList ui;
    std::vector<int> draws;
    for (auto _ : state) {
        Bench::PlayedLevel level(static_cast<int>(state.range(0)),
                                 SKINS[static_cast<size_t>(state.range(1))]);
        // The level's fresh start put the screen back to its default size.
        Bench::OffscreenDisplay(SIZE);
        for (auto start = Clock::now(); level.Frame();) {
            level.GetRuntime().UI().BuildDrawList(ui, Engine::Screen::width(),
                                                  Engine::Screen::height());
            display->Render(level.GetRuntime().Scenes(), &ui);
            display->GetRenderer().Finish();
            draws.push_back(display->GetRenderer().GetStats().drawCalls);
            const auto end = Clock::now();
            stats.AddFrame(std::chrono::duration<double>(end - start).count());
            start = end;
        }
    }
    state.counters["frames"] = stats.FrameCount();
    state.counters["median_ms"] = stats.Percentile(0.5) * 1e3;
    state.counters["p95_ms"] = stats.Percentile(0.95) * 1e3;
    state.counters["p99_ms"] = stats.Percentile(0.99) * 1e3;
    state.counters["worst_ms"] = stats.Worst() * 1e3;
    std::sort(draws.begin(), draws.end());
    state.counters["draws"] = draws.empty() ? 0 : draws[draws.size() / 2];
    state.counters["draws_most"] = draws.empty() ? 0 : draws.back();
}
BENCHMARK(BM_PlayedLevelFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 6, 1), {0}})
    ->Args({9, 0})
    ->Args({2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
