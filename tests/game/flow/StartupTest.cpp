#include <gtest/gtest.h>

#include "engine/core/SceneRuntime.h"
#include "game/data/Profile.h"
#include "game/frame/EventManager.h"
#include "game/presentation/SoundManager.h"
#include "game/services/Analytics.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

class StartupTest : public GameplayTest {
protected:
    /// Starts the game as the application does: the first scene, on the shipped assets.
    void StartGame() {
        Engine::RuntimeOptions options;
        options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
        options.dataDir = data.Path().string();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->Scenes().LoadSceneAsync("GameManager", Engine::LoadSceneMode::Single);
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

}  // namespace
}  // namespace GameplayTests
