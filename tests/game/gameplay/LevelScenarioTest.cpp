// Whole levels played headless through the real code: wins, losses, fall-backs, keys, the
// hand-over between paths and surfaces, and the progress bar.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/Key.h"
#include "game/decoration/KeyGroup.h"
#include "game/decoration/Level.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/TriggerAnimator.h"
#include "game/tools/PastryBag.h"
#include "game/widgets/UIProgress.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

using nlohmann::json;

/// A one-face level whose only path runs straight along x from -1 to 1, with an obstacle
/// standing still at `obstacleAt` (plane point).
json StraightLevel(float obstacleX, float obstacleY) {
    return FlatFaceLevel({"M -1 0 L 1 0"}, obstacleX, obstacleY);
}

class LevelScenarioTest : public GameplayTest {
protected:
    void Play(int profileLevel, const json& level, int keysHeld = 0) {
        WriteLevel("Fixture", level);
        WriteLevelList({"Fixture"});
        StartRun(profileLevel, keysHeld);
        Game()->Play();
    }

    Orvo::CakeSurface* Surface(int i) const { return Level()->Surfaces()[i].Get(); }
    Orvo::Path* CurrentPath() const {
        return Level()->CurrentSurface() ? Level()->CurrentSurface()->CurrentPath() : nullptr;
    }
    /// The progress bar's fill as a share of its full width.
    static float Fill() {
        return Game()->uiProgress->fillRT->sizeDelta.x / Orvo::UIProgress::FULL_WIDTH;
    }
    Orvo::Obstacle* FirstObstacle() const {
        return Level()->CurrentSurface()->GetGameObject()->GetComponentInChildren<Orvo::Obstacle>(
            true);
    }
    /// The bag's own collider (layer Pastry), as the physics would hand it to a trigger.
    Engine::Collider* BagCollider() const {
        return Game()->GetPastryBag()->GetGameObject()->GetComponentInChildren<Engine::Collider>(
            true);
    }
    /// Holds the finger until the bag has travelled `distance` on the current path, then lifts.
    void DrawTo(float distance) {
        PressFinger();
        ASSERT_TRUE(StepUntil(
            [&] { return CurrentPath() && CurrentPath()->GetTraveledDistance() >= distance; },
            600));
        ReleaseFinger();
        Step();
    }
};

TEST_F(LevelScenarioTest, WinMovesTheProfileOnOnceAndKeepsTheKeysOfTheLevel) {
    Play(4, TwoFaceLevel());
    Orvo::UIProgress* bar = Game()->uiProgress.Get();
    ASSERT_NE(bar, nullptr);
    PressFinger();
    ASSERT_TRUE(StepUntil([&] { return InState(Game()->winState); }, 1200));
    Step(200);  // the swing goes on; nothing is booked twice

    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 5);
    EXPECT_EQ(Orvo::Statistics::Instance()->PlayCount(), 1);
    // Level 4 puts a key on each face; both lie on the drawn paths.
    EXPECT_EQ(Game()->KeyAmount(), 2);
    EXPECT_EQ(Orvo::Profile::Instance()->KeyAmount(), 2);
    EXPECT_EQ(Orvo::Statistics::Instance()->KeyCount(), 2);
    EXPECT_EQ(screens.results, std::vector<bool>{true});
    // The finished level lights the end marker; the fill stays where the last step left it.
    EXPECT_EQ(bar->rightImage->color, bar->fillImage->color);
    EXPECT_GT(Fill(), 0.9f);
    EXPECT_LT(Fill(), Orvo::UIProgress::DONE);
    // The bar faded out and switched off.
    EXPECT_EQ(bar->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(bar->GetGameObject()->activeSelf());
    // Dot 3 (the fourth level of the box cycle) turns from "to do" to "done".
    Engine::Transform* dot = Game()->boxProgressDots->GetChild(3);
    EXPECT_FALSE(dot->GetChild(0)->GetGameObject()->activeSelf());
    EXPECT_TRUE(dot->GetChild(1)->GetGameObject()->activeSelf());
    // The camera has pulled back to the whole cake and the light to the final angles.
    EXPECT_LT(glm::distance(Game()->GetCameraController()->GetTransform()->localPosition,
                            Level()->GetCake()->CameraPosition()),
              1e-3f);
    const glm::quat light = Game()->GetLight()->GetTransform()->localRotation;
    EXPECT_GT(std::abs(glm::dot(light, Engine::EulerToQuat(Game()->LightRotation()))), 0.9999f);
    EXPECT_TRUE(Level()->IsRotating());
}

TEST_F(LevelScenarioTest, ThirdHitLosesAndTheResultOpensAfterOneAndAHalfRealSeconds) {
    // An obstacle that stands on the path: every attempt to pass it is a hit.
    Play(3, StraightLevel(0, 0), 2);
    PressFinger();
    ASSERT_TRUE(StepUntil([&] { return InState(Game()->loseState); }, 1500));
    // Game time runs at half speed from here; the result waits for real time.
    Engine::Time::SetTimeScale(0.5f);
    const float lostAt = Engine::Time::realtimeSinceStartup();

    EXPECT_EQ(Game()->FailCount(), 3);
    EXPECT_TRUE(Game()->GetPastryBag()->IsFinished());
    EXPECT_FALSE(FirstObstacle()->Collider()->isTrigger);
    ASSERT_TRUE(StepUntil([&] { return !screens.results.empty(); }, 200));
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(screens.results, std::vector<bool>{false});
    EXPECT_NEAR(screens.resultRealTimes[0] - lostAt, 1.5f, 1.5f / 60);
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 3);
    EXPECT_EQ(Orvo::Profile::Instance()->KeyAmount(), 2);
    EXPECT_EQ(Orvo::Statistics::Instance()->PlayCount(), 1);
}

TEST_F(LevelScenarioTest, FallBackStopsAtTheStartAndCountsOneHitPerFallBack) {
    // The obstacle stands far off the path; the hits are handed over as the trigger would.
    Play(1, StraightLevel(0, 0.9f));
    DrawTo(0.4f);
    Orvo::Path* path = CurrentPath();
    Orvo::Obstacle* obstacle = FirstObstacle();
    const float before = path->GetTraveledDistance();
    ASSERT_LT(before, 1.0f);

    Game()->Obstacle(obstacle);
    Step();
    Game()->Obstacle(obstacle);  // during the fall-back: not counted
    EXPECT_EQ(Game()->FailCount(), 1);
    EXPECT_FALSE(Orvo::Path::Input().ready);
    Step(40);
    EXPECT_TRUE(Orvo::Path::Input().ready);
    EXPECT_EQ(path->GetTraveledDistance(), 0.0f);
    EXPECT_EQ(path->GetCurrentPosition(), path->GetPoints().front());
    // The finger was up during the fall-back: the bag is not pressed again.
    EXPECT_FALSE(Game()->GetPastryBag()->IsDrawing());

    // A hit while the finger is held presses the bag again once the fall-back ends.
    DrawTo(1.5f);
    PressFinger();
    Step();
    const float hitAt = path->GetTraveledDistance();
    Game()->Obstacle(obstacle);
    Step(31);
    EXPECT_EQ(Game()->FailCount(), 2);
    // One unit back, then at most one frame of travel under the held finger.
    EXPECT_NEAR(path->GetTraveledDistance(), hitAt - 1 + 0.025f, 0.026f);
    EXPECT_TRUE(Game()->GetPastryBag()->IsDrawing());
}

TEST_F(LevelScenarioTest, KeyIsPickedUpOnlyByTheDrawingBagAndOnlyOnce) {
    Play(6, StraightLevel(0, 0.9f), 2);
    Orvo::Key* key = Surface(0)->GetGameObject()->GetComponentInChildren<Orvo::Key>(true);
    ASSERT_NE(key, nullptr);
    // The key lies on the path at 2/3 of its points, 0.4 out of the face.
    const std::vector<glm::vec2>& points = CurrentPath()->GetPoints();
    const glm::vec2 at = points[points.size() * 2 / 3];
    EXPECT_EQ(key->GetTransform()->localPosition, glm::vec3(at, -0.4f));

    // The bag is still flying to the path: the key stays.
    ASSERT_FALSE(Orvo::Path::Input().ready);
    key->OnTriggerEnter(BagCollider());
    EXPECT_FALSE(key->Collected());

    DrawTo(0.2f);
    PressFinger();
    Step(2);
    ASSERT_TRUE(Game()->GetPastryBag()->IsDrawing());
    const glm::vec3 target = Game()->GetKeyGroup()->KeyTarget();
    key->OnTriggerEnter(BagCollider());
    key->OnTriggerEnter(BagCollider());
    EXPECT_TRUE(key->Collected());
    EXPECT_EQ(Game()->KeyAmount(), 1);
    EXPECT_TRUE(Game()->GetKeyGroup()->GetGameObject()->activeSelf());

    // With two keys held, the first key of the level flies to the third slot and lights it.
    ReleaseFinger();
    Step(70);
    EXPECT_LT(glm::distance(key->GetTransform()->GetPosition(), target - glm::vec3(0, 1, 0)),
              1e-3f);
    const auto& slots = Game()->GetKeyGroup()->keyArray;
    EXPECT_EQ(slots[2]->LastTrigger(), "collect");
    EXPECT_NE(slots[1]->LastTrigger(), "collect");
    EXPECT_EQ(Orvo::Statistics::Instance()->KeyCount(), 1);
}

TEST_F(LevelScenarioTest, FacesWithoutPathsArePassedOverInTheSameFrame) {
    json level = TwoFaceLevel();
    level["surfaces"].insert(level["surfaces"].begin() + 1, json{{"name", "Bare"},
                                                                 {"type", "Round"},
                                                                 {"turn", 90},
                                                                 {"camera", {6, 1.5, 0}},
                                                                 {"light", {30, 90, 0}},
                                                                 {"paths", json::array()}});
    Play(1, level);
    PressFinger();
    ASSERT_TRUE(StepUntil([&] { return Level()->SurfaceIndex() > 0; }, 600));
    ReleaseFinger();
    EXPECT_EQ(Level()->SurfaceIndex(), 2);
    EXPECT_EQ(Level()->CurrentSurface(), Surface(2));
    Step(70);
    // The camera went straight to the next face with paths.
    EXPECT_LT(glm::distance(Game()->GetCameraController()->GetTransform()->localPosition,
                            Surface(2)->CameraPosition()),
              1e-3f);
    EXPECT_FALSE(Surface(1)->GetGameObject()->activeSelf());
}

TEST_F(LevelScenarioTest, ProgressBarShowsFinishedPlusCurrentOverTotal) {
    Play(1, TwoFaceLevel());
    const float first = Surface(0)->TotalLength();
    const float total = first + Surface(1)->TotalLength();
    EXPECT_FLOAT_EQ(Game()->TotalLength(), total);

    DrawTo(0.6f);
    EXPECT_FLOAT_EQ(Fill(), CurrentPath()->GetTraveledDistance() / total);
    PressFinger();
    ASSERT_TRUE(StepUntil([&] { return Level()->SurfaceIndex() == 1; }, 600));
    // At the moment a path ends the bar shows the finished total exactly.
    EXPECT_FLOAT_EQ(Fill(), first / total);
    EXPECT_FLOAT_EQ(Game()->FinishedLength(), first);
    EXPECT_EQ(Game()->CurrentPathLength(), 0.0f);
}

}  // namespace
}  // namespace GameplayTests
