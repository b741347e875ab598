#include <gtest/gtest.h>

#include "engine/core/SceneRuntime.h"
#include "engine/ui/Button.h"
#include "game/data/Profile.h"
#include "game/gameplay/GameplayScene.h"
#include "game/services/Ads.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/ScriptedAdClient.h"

namespace GameplayTests {
namespace {

class SkipControlTest : public GameplayTest {
protected:
    SkipControlTest() {
        InstallServices();
        WriteLevel("A", TwoFaceLevel());
        WriteLevelList({"A"});
    }
    void InstallServices() override {
        auto scripted = std::make_unique<TestSupport::ScriptedAdClient>();
        ads = scripted.get();
        Orvo::AdClient::Set(std::move(scripted));
    }

    Engine::Button* Skip() const {
        auto* scene = runtime->Scenes().FindObjectOfType<Orvo::GameplayScene>();
        return scene ? scene->skipButton.Get() : nullptr;
    }
    static bool Shown(const Engine::Button* b) { return b && b->GetGameObject()->activeSelf(); }

    TestSupport::ScriptedAdClient* ads = nullptr;
};

TEST_F(SkipControlTest, LossesInARowAreCountedPerLevelAndAWinClearsThem) {
    using Orvo::GameplayScene;
    GameplayScene::NoteResult(4, false);
    GameplayScene::NoteResult(4, false);
    EXPECT_EQ(GameplayScene::LossesInARow(4), 2);
    EXPECT_EQ(GameplayScene::LossesInARow(5), 0);
    GameplayScene::NoteResult(5, false);
    EXPECT_EQ(GameplayScene::LossesInARow(4), 0) << "another level was lost since";
    EXPECT_EQ(GameplayScene::LossesInARow(5), 1);
    GameplayScene::NoteResult(5, true);
    EXPECT_EQ(GameplayScene::LossesInARow(5), 0);
}

TEST_F(SkipControlTest, ShownOnceTheLevelWasLostAndAWatchedVideoMovesOn) {
    StartRun(3);
    Step(2);
    EXPECT_FALSE(Shown(Skip())) << "a level not lost yet offers no skip";

    NewLaunch();
    Orvo::GameplayScene::NoteResult(3, false);
    StartRun(3);
    Step(2);
    ASSERT_TRUE(Shown(Skip()));
    ads->outcome = Orvo::RewardedVideoState::Closed;
    Skip()->OnClick();
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 3) << "a video closed early skips nothing";
    ads->outcome = Orvo::RewardedVideoState::Watched;
    Skip()->OnClick();
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 4);
}

}  // namespace
}  // namespace GameplayTests
