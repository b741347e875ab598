#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace Engine;

// One frame of 1,000 running tweens: half float values through getter and setter, half
// local moves of transforms (vec3), all endless so that every frame does the same work.
void TweenFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Time::Reset();
    SceneRuntime runtime;
    TweenManager manager;
    std::vector<float> values(static_cast<size_t>(count / 2));
    for (float& v : values) {
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = count / 2; i < count; ++i) {
        Transform* t = runtime.CreateObject("Mover")->GetTransform();
        TransformTweens::LocalMove(t, {1, 2, 3}, 0.7f)
            .SetEase(Ease::InOutCubic)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        Time::Advance(Time::HEADLESS_FRAME);
        manager.Step();
    }
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
    Time::Reset();
}
BENCHMARK(TweenFrame)->Arg(1000)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
