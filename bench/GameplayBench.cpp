// A whole level played headless by the autoplay bot: CPU time per frame (median and worst).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/flow/AutoPlayer.h"
#include "game/flow/GameTypes.h"
#include "game/frame/SingletonRegistry.h"
#include "game/gameplay/GameplaySceneBuilder.h"

namespace {

/// Plays shipped level `level` to its end; returns the CPU time of every frame in µs.
std::vector<double> PlayLevel(int level) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / "frosting-bench-gameplay";
    fs::remove_all(data);
    Engine::RuntimeOptions options;
    options.dataDir = data.string();
    options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
    Orvo::SingletonRegistry::ResetAll();
    Orvo::AssetManager::ResetLevelList();
    std::vector<double> frames;
    frames.reserve(2000);
    {
        Engine::Runtime runtime(options);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Main"));
        Orvo::Profile::Instance()->SetLevel(level);
        runtime.Scenes().LoadSceneAsync(Orvo::GameplaySceneBuilder::SCENE_NAME,
                                        Engine::LoadSceneMode::Additive);
        auto* bot = runtime.Scenes().CreateObject("AutoPlayer")->AddComponent<Orvo::AutoPlayer>();
        bot->levels = 1;
        bot->onLevel = [](const Orvo::AutoPlayResult&) {};
        for (int i = 0; i < 3000 && !bot->Done(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            runtime.Frame(Engine::Time::HEADLESS_FRAME);
            const std::chrono::duration<double, std::micro> spent =
                std::chrono::steady_clock::now() - start;
            frames.push_back(spent.count());
        }
    }
    Orvo::SingletonRegistry::ResetAll();
    Engine::Resources::UnloadAll();
    fs::remove_all(data);
    return frames;
}

void BM_AutoplayLevel(benchmark::State& state) {
    static const bool registered = [] {
        Engine::RegisterEngineTypes();
        Orvo::RegisterGameTypes();
        Orvo::GameplaySceneBuilder::Register();
        return true;
    }();
    (void)registered;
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
BENCHMARK(BM_AutoplayLevel)->Arg(2)->Arg(3)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
