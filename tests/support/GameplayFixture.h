#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "authoring/LevelBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Path.h"
#include "game/flow/GameManager.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/navigation/SceneBase.h"
#include "game/navigation/SceneID.h"
#include "game/navigation/SceneManager.h"
#include "game/services/Ads.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TempFolder.h"

namespace GameplayTests {

/// What the gameplay opened through the scene manager.
struct OpenedScreens {
    int homeOpened = 0;
    std::vector<bool> results;
    std::vector<float> resultRealTimes;
};

/// A screen that only notes that it was opened, and with what. The home screen closes
/// itself once it is up, so that nothing lies over the level.
class RecordedScreen : public Orvo::Scene {
public:
    OpenedScreens* opened = nullptr;

    void AnimateIn() override {
        Orvo::Scene::AnimateIn();
        if (id == Orvo::SceneID::Home) {
            Orvo::SceneManager::Instance()->CloseScene(id);
        }
    }

    void Init(const std::any& data) override {
        if (id == Orvo::SceneID::Home) {
            ++opened->homeOpened;
        } else if (const bool* won = std::any_cast<bool>(&data)) {
            opened->results.push_back(*won);
            opened->resultRealTimes.push_back(Engine::Time::realtimeSinceStartup());
        }
    }
};

/// A headless run of the real game over an assets folder of its own: the shipped templates,
/// skins and materials, plus the levels and level list a test writes. The gameplay scene is
/// loaded straight from its scene resource.
class GameplayTest : public testing::Test {
protected:
    GameplayTest() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(FROSTING_SOURCE_DIR) / "assets";
        for (const char* entry :
             {"Templates", "Materials", "Textures", "PastrySkins", "Sprinkles", "Boxes", "Rewards",
              "Shop", "Sprites", "PastryBag.json", "Key.json", "ShopData.json", "BoxData.json",
              "BoxFx.json", "Localization.csv"}) {
            fs::create_symlink(shipped / entry, assets / entry);
        }
        fs::create_directories(assets / "Levels");
        fs::copy(shipped / "Meshes", assets / "Meshes", fs::copy_options::recursive);
        FreshStart();
    }

    ~GameplayTest() override {
        runtime.reset();
        Engine::Resources::SetRoot(std::string(FROSTING_SOURCE_DIR) + "/assets");
    }

    /// Ends the run, so that the next start is a new launch over the same data folder: the
    /// runtime goes and the program starts afresh, with this test's screens and services.
    void NewLaunch() {
        runtime.reset();
        FreshStart();
        InstallServices();
    }
    /// What a test puts in place of the game's own services on each launch (its constructor
    /// installs them for the first).
    virtual void InstallServices() {}

    /// Builds a level source into the test's assets as "Levels/" + id.
    void WriteLevel(const std::string& id, const nlohmann::json& source) {
        const Authoring::LevelBuilder::Output out = Authoring::LevelBuilder::Build(source);
        ASSERT_EQ(out.error, "");
        std::ofstream(assets / "Levels" / (id + ".json")) << out.prefab.dump();
        for (const auto& [path, mesh] : out.meshes) {
            std::ofstream(assets / (path + ".mesh.json")) << mesh.dump();
        }
    }

    void WriteLevelList(const std::vector<std::string>& names) {
        std::ofstream list(assets / "LevelList.csv");
        list << "Id,Level\n";
        for (size_t i = 0; i < names.size(); ++i) {
            list << i << "," << names[i] << "\n";
        }
    }

    /// Starts a run at `profileLevel` and loads the gameplay scene; returns once its
    /// controller has set the level up.
    void StartRun(int profileLevel, int keysHeld = 0, bool shippedAssets = false) {
        StartRuntime(profileLevel, shippedAssets);
        Orvo::Profile::Instance()->SetKeyAmount(keysHeld);
        runtime->Scenes().LoadSceneAsync(Orvo::GameplaySceneBuilder::SCENE_NAME,
                                         Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 5 && !Level(); ++i) {
            Step();
        }
        ASSERT_NE(Level(), nullptr);
    }

    /// Starts the engine over the test's assets (or the shipped ones) at `profileLevel`, with
    /// no scene loaded yet.
    void StartRuntime(int profileLevel, bool shippedAssets = false) {
        Engine::RuntimeOptions options;
        options.assetsDir =
            shippedAssets ? std::string(FROSTING_SOURCE_DIR) + "/assets" : assets.Path().string();
        options.dataDir = data.Path().string();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->Scenes().SetActiveScene(runtime->Scenes().CreateScene("Main"));
        Orvo::Ads::Instance()->Init("test");  // the ad client of the test, or the house network
        Orvo::Profile::Instance()->SetLevel(profileLevel);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Frame(Engine::Time::HEADLESS_FRAME);
        }
    }

    /// Steps until `done` holds or `limit` frames have passed; true when it held.
    template <class F>
    bool StepUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    /// Starts the game over the shipped assets and loads each level of the shipped list in
    /// turn, as the game loads it, calling `check` once that level is set up.
    template <class F>
    void ForEachShippedLevel(F check) {
        const std::vector<std::string> names = Orvo::AssetManager::LoadCsv("LevelList");
        ASSERT_FALSE(names.empty());
        StartRuntime(1, true);
        for (int level = 1; level <= static_cast<int>(names.size()); ++level) {
            SCOPED_TRACE(std::to_string(level) + " " + names[static_cast<size_t>(level - 1)]);
            Orvo::Profile::Instance()->SetLevel(level);
            runtime->Scenes().LoadSceneAsync(Orvo::GameplaySceneBuilder::SCENE_NAME,
                                             Engine::LoadSceneMode::Single);
            ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10));
            check();
        }
    }

    static Orvo::Gameplay* Game() { return Orvo::Gameplay::Instance(); }
    static Orvo::Level* Level() { return Game() ? Game()->GetLevel() : nullptr; }
    static bool InState(const Orvo::GameState& state) {
        return Game() && Game()->StateManager().CurrentState() == &state;
    }

    void PressFinger() { Engine::Input::PressFinger(0, {540, 960}); }
    void ReleaseFinger() { Engine::Input::ReleaseFinger(0); }

    TestSupport::TempFolder assets;
    TestSupport::TempFolder data;
    OpenedScreens screens;
    std::unique_ptr<Engine::Runtime> runtime;

private:
    void FreshStart() {
        TestSupport::FreshGame();
        // The home and result screens are recorders: these tests play the level alone.
        for (Orvo::SceneID id : {Orvo::SceneID::Home, Orvo::SceneID::Result}) {
            Engine::SceneRuntime::RegisterSceneBuilder(
                Orvo::SceneNames::GetSceneName(id), [this](Engine::Scene&) {
                    Engine::GameObject* root = Engine::CreateGameObject("RecordedScreen");
                    root->AddComponent<RecordedScreen>()->opened = &screens;
                });
        }
    }
};

/// A small level: a flat top face and a round front face, one straight brush path each.
inline nlohmann::json TwoFaceLevel() {
    return nlohmann::json::parse(R"({
      "name": "Fixture", "background": [250, 230, 200],
      "cake": {"radius": 1.4, "height": 1.0, "color": [255, 240, 220], "topping": [255, 255, 255],
               "disk": [226, 172, 199], "camera": [0, 3.2, -6.4]},
      "brushes": {"cream": {"type": "Brush", "tip": "round", "size": 0.15, "color": [255, 250, 240]}},
      "surfaces": [
        {"name": "Top", "type": "Flat", "camera": [0, 5, -2.9], "light": [60, -20, 0],
         "paths": [{"brush": "cream", "d": "M -0.8 0 L 0.8 0"}]},
        {"name": "Front", "type": "Round", "camera": [0, 1.5, -5.4], "light": [35, -30, 0],
         "paths": [{"brush": "cream", "d": "M -0.9 0.3 L 0.9 0.3"}]}]})");
}

/// TwoFaceLevel's cake with one flat face of its own: `paths` (SVG path data, "cream") and an
/// obstacle standing still at (`obstacleX`, `obstacleY`) on the face's plane.
inline nlohmann::json FlatFaceLevel(std::initializer_list<const char*> paths, float obstacleX,
                                    float obstacleY) {
    nlohmann::json level = TwoFaceLevel();
    nlohmann::json pathList = nlohmann::json::array();
    for (const char* d : paths) {
        pathList.push_back({{"brush", "cream"}, {"d", d}});
    }
    level["surfaces"] =
        nlohmann::json::array({nlohmann::json{{"name", "Top"},
                                              {"type", "Flat"},
                                              {"camera", {0, 5, -2.9}},
                                              {"light", {60, -20, 0}},
                                              {"paths", pathList},
                                              {"obstacles", {{{"at", {obstacleX, obstacleY}}}}}}});
    return level;
}

}  // namespace GameplayTests
