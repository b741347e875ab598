// Loading the largest shipped level: the prefab read and built, then copied into the scene, as
// the gameplay controller does when a level starts. Cold: nothing cached (the first level of a
// run); warm: the shared cake, obstacle and material resources already loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "game/decoration/AssetManager.h"
#include "game/flow/Boot.h"

namespace {

/// Resource path of the biggest level file named by either level list.
std::string LargestLevel() {
    namespace fs = std::filesystem;
    std::string best;
    uintmax_t bestSize = 0;
    for (const char* list : {"LevelList", "NewLevelList"}) {
        for (const std::string& name : Orvo::AssetManager::LoadCsv(list)) {
            const fs::path file = fs::path(Engine::Resources::Root()) / "Levels" / (name + ".json");
            std::error_code ec;
            const uintmax_t size = fs::file_size(file, ec);
            if (!ec && size > bestSize) {
                bestSize = size;
                best = "Levels/" + name;
            }
        }
    }
    return best;
}

void LoadLevel(benchmark::State& state, bool cold) {
    static const bool registered = (Orvo::Boot(), true);
    (void)registered;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "frosting-bench-load";
    Engine::RuntimeOptions options;
    options.dataDir = data.string();
    options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
    // The engine's systems (tweens for the obstacles that start moving, physics) are running.
    Engine::Runtime runtime(options);
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Bench"));
    const std::string path = LargestLevel();
    Engine::Resources::LoadPrefab(path);  // warms the shared resources
    for (auto _ : state) {
        if (cold) {
            Engine::Resources::UnloadAll();
        } else {
            Engine::Resources::Unload(path);
        }
        const std::shared_ptr<Engine::Prefab> prefab = Engine::Resources::LoadPrefab(path);
        Engine::GameObject* level = Engine::Instantiate(*prefab->Root());
        benchmark::DoNotOptimize(level);
        state.PauseTiming();
        Engine::Destroy(level);
        runtime.Frame(Engine::Time::HEADLESS_FRAME);
        state.ResumeTiming();
    }
    state.SetLabel(path);
    std::filesystem::remove_all(data);
}

void BM_LoadLargestLevelCold(benchmark::State& state) {
    LoadLevel(state, true);
}
BENCHMARK(BM_LoadLargestLevelCold)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadLargestLevelWarm(benchmark::State& state) {
    LoadLevel(state, false);
}
BENCHMARK(BM_LoadLargestLevelWarm)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
