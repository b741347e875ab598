// The profile's save (record to JSON, key derivation, encryption, atomic write) and load
// (read, decryption, parsing, the loading fixes), as the game runs them.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/ProgramState.h"
#include "engine/core/SceneRuntime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/Profile.h"
#include "game/data/SkinCatalog.h"

namespace {

// Thirty ids, Skin00 to Skin29, so the twenty skins the profile is given below are all in the
// catalogue.
class Catalog : public Orvo::SkinCatalog {
public:
    Catalog() {
        for (int i = 0; i < 30; ++i) {
            ids.push_back(fmt::format("Skin{:02}", i));
        }
    }
    size_t SkinCount() const override { return ids.size(); }
    const std::string& SkinId(size_t index) const override { return ids[index]; }

private:
    std::vector<std::string> ids;
};

// A world with one profile of a long-running player (20 skins, 30 boxes) over a temporary
// data folder.
class ProfileWorld {
public:
    // The process id in the folder name keeps benchmark runs going on at the same time out of each
    // other's files.
    ProfileWorld()
        : folder(std::filesystem::temp_directory_path() /
                 fmt::format("frosting-profile-bench-{}", ::getpid())) {
        std::filesystem::create_directories(folder);
        Engine::DataFolder::Initialize(folder.string());
        settings = std::make_unique<Engine::SettingsStore>(folder / "settings.json");
        Engine::ProgramState::Reset();
        Orvo::SkinCatalog::Set(&catalog);
        profile = Orvo::Profile::Instance();
        for (int i = 0; i < 20; ++i) {
            profile->AddCharacterSkin(fmt::format("Skin{:02}", i));
        }
        for (int i = 0; i < 30; ++i) {
            profile->UnlockBox(fmt::format("Box{:02}", i));
        }
        profile->SetCoinAmount(125000);
        profile->SetLevel(418);
        // BM_ProfileLoad asks for no save of its own, so the record it reads has to be on disk
        // after this call.
        profile->LateUpdate();
    }
    ~ProfileWorld() {
        // The registered catalogue is a member of this object, so the pointer is withdrawn before
        // the member is destroyed.
        Orvo::SkinCatalog::Set(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    Engine::SceneRuntime runtime;
    std::unique_ptr<Engine::SettingsStore> settings;
    Catalog catalog;
    Orvo::Profile* profile = nullptr;
};

void BM_ProfileSave(benchmark::State& state) {
    ProfileWorld world;
    for (auto _ : state) {
        // The request is repeated in every pass, so that each LateUpdate has a save to carry out.
        world.profile->RequestSave();
        world.profile->LateUpdate();
    }
    // Worked out after the loop, so this extra conversion is not timed; it counts the plain JSON,
    // not the encrypted file.
    state.counters["record_bytes"] = static_cast<double>(world.profile->Data().ToJson().size());
}
BENCHMARK(BM_ProfileSave)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_ProfileLoad(benchmark::State& state) {
    ProfileWorld world;
    for (auto _ : state) {
        world.profile->Initialize();
        benchmark::DoNotOptimize(world.profile->Level());
    }
    // 418 is the level the ProfileWorld constructor sets, so the two numbers have to change
    // together.
    if (world.profile->Level() != 418) {
        state.SkipWithError("the saved record did not load");
    }
}
BENCHMARK(BM_ProfileLoad)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
