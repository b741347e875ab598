/*
 * Drives restart, skip and the back key on a gameplay scene opened through the screen manager, and
 * checks the format of screenshot names. The fixture registers its own builder under the scene's
 * name before opening it, so the scene holds just one object with the component under test.
 * Whether a reload happened is read from a reference taken beforehand: it turns false once the old
 * component is destroyed, while Current finds the one that took its place.
 */
#include <gtest/gtest.h>

#include "game/data/Profile.h"
#include "game/gameplay/GameplayScene.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::RewardedVideoState;
using Orvo::SceneID;

class GameplaySceneTest : public ScreenFixture {
protected:
    GameplaySceneTest() {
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
    // The profile carries over between passes: 5 + 0 stays 5, 5 + 1 gives 6, and 6 - 1 returns to
    // 5. Step 0 must rebuild the scene as well.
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

TEST_F(GameplaySceneTest, OnlyAWatchedSkipVideoMovesOnToTheNextLevel) {
    Orvo::Profile::Instance()->SetLevel(8);
    // The watched case has to stay last, because it moves the profile to level 9 while the other
    // cases expect to find it at 8.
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
        // The call list grows across the cases, so each one compares against its own starting
        // size. Only an ad that is not ready leaves the list unchanged.
        const size_t shows = ads->calls.size();
        before->Skip();
        Step(4);
        EXPECT_EQ(!before, c.reloads) << static_cast<int>(c.outcome);
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(ads->calls.size() > shows, c.outcome != RewardedVideoState::NotReady);
        // Watched skips the level (the last case); the others leave it running.
        EXPECT_EQ(Orvo::Profile::Instance()->Level(), c.reloads ? 9 : 8);
    }
    // The skip is logged once per attempt, whatever the outcome, and under the level being left:
    // even the watched case counts as level 8, not 9.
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
    // ".../screenshots/screen_1080x1920_YYYY-MM-DD_HH-MM-SS.png": digits where the pattern has 9.
    const std::string pattern = "/screenshots/screen_1080x1920_9999-99-99_99-99-99.png";
    ASSERT_GE(name.size(), pattern.size()) << name;
    const std::string tail = name.substr(name.size() - pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = tail[i] >= '0' && tail[i] <= '9';
        EXPECT_TRUE(pattern[i] == '9' ? digit : tail[i] == pattern[i]) << name;
    }
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the name begins with the data folder.
    EXPECT_EQ(name.rfind(Engine::DataFolder::Get().string(), 0), 0u);
}

}  // namespace
}  // namespace ScreenTests
