#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/Profile.h"
#include "game/screens/LoadingShield.h"
#include "game/screens/UIResult.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;

/// The level a result lies over; rebuilt, not reused, when reloaded.
class StandInLevel : public Orvo::Scene {};

class ResultScreenTest : public ScreenFixture {
protected:
    ResultScreenTest() {
        Engine::SceneRuntime::RegisterSceneBuilder("Gameplay", [](Engine::Scene&) {
            Engine::CreateGameObject("Level")->AddComponent<StandInLevel>()->aliveAfterClose =
                false;
        });
        Engine::SceneRuntime::RegisterSceneBuilder("ChestRoom", [](Engine::Scene&) {
            Engine::CreateGameObject("Chests")->AddComponent<Orvo::Scene>();
        });
        manager->OpenScene(SceneID::Gameplay);
        Step(3);
        level = manager->GetLoadedScene(SceneID::Gameplay);
        EXPECT_TRUE(level);
    }

    Orvo::UIResult* OpenResult(bool won) {
        manager->OpenScene(SceneID::Result, won);
        StepSeconds(0.5f);
        return Screen<Orvo::UIResult>(SceneID::Result);
    }
    static bool Shown(const Engine::Component* c) { return c->GetGameObject()->activeSelf(); }

    Engine::Ref<Orvo::SceneBase> level;
};

TEST_F(ResultScreenTest, ShowsTheOutcome) {
    Orvo::UIResult* result = OpenResult(true);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->resultText->GetText(), "LEVEL COMPLETE!");  // no table: the English text
    EXPECT_EQ(result->nextLevelText->GetText(), "NEXT LEVEL");
    EXPECT_TRUE(Shown(result->nextButton.Get()));
    EXPECT_FALSE(Shown(result->restartButton.Get()));
    EXPECT_FALSE(Shown(result->fill.Get()));
    EXPECT_FALSE(result->loadingGO->activeSelf());
    EXPECT_EQ(result->canvasGroup->alpha, 1.0f);

    result->Init(std::any{});  // no data counts as a loss
    EXPECT_EQ(result->resultText->GetText(), "OOPS!");
    EXPECT_EQ(result->nextLevelText->GetText(), "REPLAY");
    EXPECT_FALSE(Shown(result->nextButton.Get()));
    EXPECT_TRUE(Shown(result->restartButton.Get()));
    EXPECT_TRUE(Shown(result->fill.Get()));
}

TEST_F(ResultScreenTest, ADueBoxTakesOverAfterAWin) {
    gameplay->boxDue = true;
    Orvo::UIResult* result = OpenResult(true);
    Tap(result->nextButton->GetGameObject());
    StepSeconds(0.3f);
    EXPECT_EQ(gameplay->boxAsks, 1);
    EXPECT_FALSE(IsOpen(SceneID::Result));
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
    EXPECT_EQ(ads->interstitials, 0);
}

TEST_F(ResultScreenTest, ThreeKeysLeadToTheChestRoomAfterAWinOrALoss) {
    for (bool won : {true, false}) {
        Orvo::Profile::Instance()->SetKeyAmount(3);
        Orvo::UIResult* result = OpenResult(won);
        result->Next();
        StepSeconds(0.5f);
        EXPECT_FALSE(IsOpen(SceneID::Result)) << won;
        EXPECT_FALSE(IsOpen(SceneID::Gameplay)) << won;
        EXPECT_TRUE(IsOpen(SceneID::ChestRoom)) << won;
        EXPECT_EQ(gameplay->boxAsks, won ? 1 : 0);
        manager->CloseScene(SceneID::ChestRoom);
        manager->OpenScene(SceneID::Gameplay);
        StepSeconds(0.2f);
        gameplay->boxAsks = 0;
    }
}

TEST_F(ResultScreenTest, WithoutAChestRoomTheKeysWaitAndTheNextLevelLoads) {
    Engine::SceneRuntime::UnregisterSceneBuilder("ChestRoom");
    Orvo::Profile::Instance()->SetKeyAmount(3);
    Engine::LogCapture log;
    Orvo::UIResult* result = OpenResult(true);
    result->Next();
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_TRUE(log.Contains("no chest room in this build"));
    EXPECT_EQ(Orvo::Profile::Instance()->KeyAmount(), 3);
}

TEST_F(ResultScreenTest, OtherwiseTheNextLevelLoadsBehindACoverAndASecondTapDoesNothing) {
    Orvo::UIResult* result = OpenResult(false);
    Tap(result->restartButton->GetGameObject());
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_FALSE(Shown(result->restartButton.Get()));
    EXPECT_TRUE(result->loadingGO->activeSelf());
    EXPECT_TRUE(Shown(result->nextLevelText.Get()));
    EXPECT_FALSE(Shown(result->resultText.Get()));
    EXPECT_TRUE(manager->popupShield->GetGameObject()->activeSelf());
    result->Next();
    EXPECT_EQ(ads->interstitials, 1);

    ads->Finish();
    Step();
    EXPECT_TRUE(manager->loadingShield->GetGameObject()->activeSelf());
    EXPECT_TRUE(level);  // not reloaded before the cover is up
    StepSeconds(0.8f);
    EXPECT_FALSE(manager->popupShield->GetGameObject()->activeSelf());
    EXPECT_FALSE(IsOpen(SceneID::Result));
    EXPECT_FALSE(level);  // the level was destroyed and built anew
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
}

}  // namespace
}  // namespace ScreenTests
