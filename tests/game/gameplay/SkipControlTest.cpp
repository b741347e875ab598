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

    Orvo::GameplayScene* Scene() const {
        return runtime->Scenes().FindObjectOfType<Orvo::GameplayScene>();
    }
    Engine::Button* Skip() const { return Scene() ? Scene()->skipButton.Get() : nullptr; }
    /// Waits until the gameplay scene has been loaded again and has set up `level`.
    void ReloadedAt(int level) {
        // (A handle, not the address: the new scene may be allocated where the old one was.)
        const Engine::Ref<Orvo::GameplayScene> old(Scene());
        ASSERT_TRUE(StepUntil([&] { return !old && Scene() && Level(); }, 60));
        Step(2);
        EXPECT_EQ(Orvo::Profile::Instance()->Level(), level);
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
    // Only one run of losses is remembered, so losing level 5 drops the two losses of level 4.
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

TEST_F(SkipControlTest, WinningTheLostLevelTakesTheOfferAwayAndASkippedLevelOffersNoMore) {
    Orvo::GameplayScene::NoteResult(6, false);
    StartRun(6);  // the try again after the loss
    Step(2);
    ASSERT_TRUE(Shown(Skip()));
    Game()->Play();
    PressFinger();
    ASSERT_TRUE(StepUntil([] { return InState(Game()->winState); }, 2400));
    ReleaseFinger();
    EXPECT_FALSE(Shown(Skip())) << "the win of the lost level ends its skip offer";

    NewLaunch();
    Orvo::GameplayScene::NoteResult(7, false);
    StartRun(7);
    Step(2);
    Skip()->OnClick();
    ReloadedAt(8);
    // The developers' previous-level control back on the skipped level.
    Scene()->Restart(-1);
    ReloadedAt(7);
    EXPECT_FALSE(Shown(Skip())) << "a skipped level is no lost one any more";
}

}  // namespace
}  // namespace GameplayTests
