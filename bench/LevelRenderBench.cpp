// What a player sees: a shipped level played by the autoplay bot from its start to its end and
// rendered off-screen at 720×1280 with its interface, every frame waited for on the GPU. The
// counters are the frame times over the whole level (median, p95, p99, worst) in ms.
//
// LP_NUM_THREADS fixes llvmpipe's rasteriser threads for steadier figures on a shared machine.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/PlayedLevel.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/runtime/FrameStats.h"
#include "engine/ui/UIDrawList.h"

namespace {

Engine::Display* OffscreenDisplay() {
    static const std::unique_ptr<Engine::Display> display = [] {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Engine::DisplayOptions options;
        options.mode = Engine::DisplayMode::Offscreen;
        options.size = {720, 1280};
        return Engine::Display::Create(options);
    }();
    return display.get();
}

// state.range(0): the level's number in the level list.
void BM_PlayedLevelFrame(benchmark::State& state) {
    Engine::Display* display = OffscreenDisplay();
    if (!display) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Engine::FrameStats stats;
    Engine::UIDrawList ui;
    for (auto _ : state) {
        Bench::PlayedLevel level(static_cast<int>(state.range(0)));
        for (auto start = Clock::now(); level.Frame();) {
            level.GetRuntime().UI().BuildDrawList(ui, Engine::Screen::width(),
                                                  Engine::Screen::height());
            display->Render(level.GetRuntime().Scenes(), &ui);
            display->GetRenderer().Finish();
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
}
BENCHMARK(BM_PlayedLevelFrame)->DenseRange(1, 6)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
