#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "game/data/Profile.h"
#include "game/flow/Boot.h"
#include "game/flow/GameManager.h"
#include "game/frame/EventManager.h"
#include "game/presentation/SoundManager.h"
#include "game/services/Analytics.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

class StartupTest : public GameplayTest {
protected:
    /// A runtime over the shipped assets with no scene loaded.
    void StartEngine() {
        Engine::RuntimeOptions options;
        options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
        options.dataDir = data.Path().string();
        runtime = std::make_unique<Engine::Runtime>(options);
    }
    /// Starts the game as the application does: the first scene, on the shipped assets.
    void StartGame() {
        StartEngine();
        Orvo::OpenFirstScene(runtime->Scenes());
        Step(2);
    }

    template <class T>
    bool Exists() const {
        return runtime->Scenes().FindObjectOfType<T>() != nullptr;
    }
};

TEST_F(StartupTest, TheFirstSceneCreatesTheServicesOfTheFirstFrames) {
    StartGame();
    // The level's win and loss sounds look the sound service up; nothing else has created it
    // before the first level ends on a fresh start.
    EXPECT_TRUE(Exists<Orvo::SoundManager>());
    EXPECT_TRUE(Exists<Orvo::EventManager>());
    EXPECT_TRUE(Exists<Orvo::Profile>());
    EXPECT_TRUE(Exists<Orvo::Analytics>());
}

TEST_F(StartupTest, TheBootOpensTheFirstSceneOnlyWhenAsked) {
    StartEngine();
    Orvo::Boot();
    Step(2);
    EXPECT_FALSE(Exists<Orvo::GameManager>());
    Orvo::Boot({.openFirstScene = true});
    Step(2);
    EXPECT_TRUE(Exists<Orvo::GameManager>());
}

TEST_F(StartupTest, WithoutARuntimeTheBootSaysItOpensNoFirstScene) {
    Engine::LogCapture log;
    Orvo::Boot({.openFirstScene = true});
    EXPECT_EQ(log.Count("BOOT: no runtime"), 1);
}

}  // namespace
}  // namespace GameplayTests
