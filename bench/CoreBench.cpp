/*
 * Times one scene frame over 1000 objects, each with a component whose update writes its own
 * transform; every iteration advances the clock before the tick, because the updates add up the
 * frame time they read from it.
 */
#include <benchmark/benchmark.h>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

class Bobber : public Engine::Component {
public:
    void Update() override {
        phase += Engine::Time::deltaTime();
        GetTransform()->localPosition.y = phase;
    }
    float phase = 0;
};

void SceneFrameOf1000Objects(benchmark::State& state) {
    Engine::Time::Reset();
    Engine::SceneRuntime runtime;
    runtime.CreateScene("Bench");
    for (int i = 0; i < 1000; ++i) {
        runtime.CreateObject("Bobber")->AddComponent<Bobber>();
    }
    for (auto _ : state) {
        Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
        runtime.Tick();
    }
}
BENCHMARK(SceneFrameOf1000Objects);

}  // namespace
