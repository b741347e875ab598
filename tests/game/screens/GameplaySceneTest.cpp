/*
 * Opens a gameplay scene built from a bare GameplayScene component and drives it through the scene
 * manager. The tests restart it with a level step, ask for a skip under a chosen advert outcome,
 * press the back key and check the screenshot name. Rebuilding is detected through a Ref to the
 * old scene, which turns false once that object is destroyed, so a few steps must pass before each
 * check.
 */
#include <gtest/gtest.h>

#include <regex>

#include "game/data/Profile.h"
#include "game/screens/GameplayScene.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::RewardedVideoState;
using Orvo::SceneID;

class GameplaySceneTest : public ScreenFixture {
protected:
    GameplaySceneTest() {
        // The builder has to be registered before OpenScene asks for the scene. With
        // aliveAfterClose off, a closed scene is destroyed rather than kept, which the checks on
        // the old Ref rely on.
        Engine::SceneRuntime::RegisterSceneBuilder("Gameplay", [](Engine::Scene&) {
            Engine::CreateGameObject("Level")
                ->AddComponent<Orvo::GameplayScene>()
                ->aliveAfterClose = false;
        });
        manager->OpenScene(SceneID::Gameplay);
        Step(3);
    }
    Orvo::GameplayScene* Current() const { return Screen<Orvo::GameplayScene>(SceneID::Gameplay); }
};

TEST_F(GameplaySceneTest, RestartMovesTheLevelByItsStepAndRebuildsTheScene) {
    Orvo::Profile::Instance()->SetLevel(5);
    // The level is set once, so the cases build on each other: step 0 keeps 5, step 1 makes it 6
    // and step -1 brings it back to 5.
    for (const auto& [step, level] : {std::pair{0, 5}, {1, 6}, {-1, 5}}) {
        Engine::Ref<Orvo::GameplayScene> before = Current();
        ASSERT_TRUE(before);
        before->Restart(step);
        Step(4);
        EXPECT_EQ(Orvo::Profile::Instance()->Level(), level);
        EXPECT_NE(Current(), nullptr);
        EXPECT_FALSE(before) << step;  // destroyed and built anew
    }
}

TEST_F(GameplaySceneTest, OnlyAWatchedSkipVideoMovesOn) {
    Orvo::Profile::Instance()->SetLevel(8);
    const struct {
        RewardedVideoState outcome;
        bool reloads;
    } cases[] = {{RewardedVideoState::Closed, false},
                 {RewardedVideoState::NotReady, false},
                 {RewardedVideoState::Failed, false},
                 {RewardedVideoState::Watched, true}};
    for (const auto& c : cases) {
        Engine::Ref<Orvo::GameplayScene> before = Current();
        ads->outcome = c.outcome;
        before->Skip();
        Step(4);
        EXPECT_EQ(!before, c.reloads) << static_cast<int>(c.outcome);
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(ads->rewardedPlaces.back(), "gameplay_skip");
        EXPECT_EQ(Orvo::Profile::Instance()->Level(), 8);  // a skip replays this level
    }
    // One event per call, whatever the advert's outcome.
    EXPECT_EQ(CountEvents("level_8_skip"), 4u);
}

TEST_F(GameplaySceneTest, TheBackKeyDoesNothingHere) {
    Orvo::GameplayScene* scene = Current();
    PressBack();
    Step(3);
    EXPECT_EQ(Current(), scene);
    EXPECT_TRUE(manager->VisiblePopups().empty());
}

TEST_F(GameplaySceneTest, ScreenshotNamesCarryTheSizeAndTheLocalTime) {
    const std::string name = Orvo::GameplayScene::ScreenShotName(1080, 1920);
    EXPECT_TRUE(std::regex_search(
        name, std::regex(R"(/screenshots/screen_1080x1920_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png$)")))
        << name;
    // A match at position 0 means the path starts with the data folder.
    EXPECT_EQ(name.rfind(Engine::DataFolder::Get().string(), 0), 0u);
}

}  // namespace
}  // namespace ScreenTests
