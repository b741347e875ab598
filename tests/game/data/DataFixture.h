#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/SkinCatalog.h"
#include "tests/support/FreshGame.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempFolder.h"

namespace TestSupport {

/// A skin catalogue of plain ids, in shop order.
class FakeSkinCatalog : public Orvo::SkinCatalog {
public:
    explicit FakeSkinCatalog(std::vector<std::string> ids) : ids(std::move(ids)) {}
    size_t SkinCount() const override { return ids.size(); }
    const std::string& SkinId(size_t index) const override { return ids[index]; }

    std::vector<std::string> ids;
};

/// A fresh world over its own data folder and settings store, with clean services and a
/// three-skin shop.
class DataFixture : public GameRuntimeFixture {
protected:
    DataFixture() {
        settings = std::make_unique<Engine::SettingsStore>(folder / "settings.json");
        StartRun();
    }

    /// The program state of a new run over the same data folder, settings, shop and assets.
    void NewRun() {
        const std::string assets = Engine::Resources::Root();
        FreshGame();
        Engine::Resources::SetRoot(assets);
        StartRun();
    }

    /// Runs frames and hands over what other threads finished meanwhile.
    void StepAndDrain(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::MainThreadQueue::Main().Drain();
            Step();
        }
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::SettingsStore> settings;
    FakeSkinCatalog catalog{{"Default", "Glitter", "Candy"}};

private:
    void StartRun() {
        Engine::DataFolder::Initialize(folder.Path().string());
        Orvo::SkinCatalog::Set(&catalog);
    }
};

}  // namespace TestSupport
