// The first levels' hints through the real gameplay scene: when they show, what sends them
// away, and that the settings file keeps them away across launches.
#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "game/data/TutorialHints.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "game/gameplay/LevelHints.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

using nlohmann::json;

/// One flat face with two paths and an obstacle at `obstacle` (plane point), which stands
/// still: far off both paths it is never hit, on the first one every pass is a hit.
json ObstacleLevel(float obstacleX, float obstacleY) {
    return FlatFaceLevel({"M -1 0 L 1 0", "M -1 -0.4 L 1 -0.4"}, obstacleX, obstacleY);
}
const json FAR_OBSTACLE = ObstacleLevel(0, 0.9f);
const json OBSTACLE_ON_PATH = ObstacleLevel(0, 0);

class LevelHintsTest : public GameplayTest {
protected:
    /// A new launch over the same data folder, loaded at `profileLevel` with `level` as every
    /// level, the home screen done.
    void Launch(int profileLevel, const json& level) {
        NewLaunch();
        WriteLevel("Fixture", level);
        WriteLevelList({"Fixture"});
        StartRun(profileLevel);
    }
    static Orvo::LevelHints* Hints() { return Game()->hints.Get(); }
    static bool HoldHint() { return Hints()->HoldHintShown(); }
    static bool ObstacleHint() { return Hints()->ObstacleHintShown(); }
    static int PathIndex() { return Level()->CurrentSurface()->PathIndex(); }

    /// Holds the finger until the level ends; counts the frames the obstacle hint shows for.
    int HoldUntilTheEnd() {
        PressFinger();
        int shown = 0;
        EXPECT_TRUE(StepUntil(
            [&] {
                shown += ObstacleHint() ? 1 : 0;
                return InState(Game()->winState) || InState(Game()->loseState);
            },
            3000));
        ReleaseFinger();
        Step();
        return shown;
    }
};

TEST_F(LevelHintsTest, TheHoldHintWaitsOnTheFirstLevelsUntilTheFingerGoesDown) {
    for (const auto& [level, shown] : {std::pair{1, true}, {2, true}, {3, false}, {12, false}}) {
        SCOPED_TRACE(level);
        Launch(level, TwoFaceLevel());
        Step(30);  // the home screen's wait
        EXPECT_EQ(HoldHint(), shown);
        Game()->Play();
        Step(30);  // playing, the finger still up
        EXPECT_EQ(HoldHint(), shown);
        EXPECT_FALSE(ObstacleHint());

        // The hint catches no touch: the first press decorates and sends it away.
        PressFinger();
        Step(20);
        EXPECT_FALSE(HoldHint());
        EXPECT_GT(Level()->CurrentSurface()->CurrentPath()->GetTraveledDistance(), 0.0f);
        ReleaseFinger();
        Step(30);
        EXPECT_FALSE(HoldHint());
    }
}

TEST_F(LevelHintsTest, TheObstacleHintShowsOnceAndLeavesWhenTheBagGetsPastTheObstacles) {
    Launch(3, FAR_OBSTACLE);
    Step(30);
    EXPECT_FALSE(ObstacleHint());  // not before play
    Game()->Play();
    PressFinger();
    ASSERT_TRUE(StepUntil([] { return ObstacleHint(); }, 60));
    EXPECT_EQ(PathIndex(), 0);
    EXPECT_TRUE(StepUntil([] { return !ObstacleHint(); }, 1500));
    EXPECT_EQ(PathIndex(), 1);  // it left as the first path, past the obstacle, ended
    EXPECT_FALSE(Orvo::TutorialHints::ObstacleHintDue());
    ReleaseFinger();
    Step();

    // The obstacles stay out for the second path; the hint does not come back, in this
    // play nor in a new launch before the level is won.
    EXPECT_EQ(HoldUntilTheEnd(), 0);
    Launch(3, FAR_OBSTACLE);
    Game()->Play();
    EXPECT_EQ(HoldUntilTheEnd(), 0);
}

TEST_F(LevelHintsTest, ALevelLostBeforeAnyObstacleIsPassedShowsTheHintAgain) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Launch(3, OBSTACLE_ON_PATH);
        Game()->Play();
        EXPECT_GT(HoldUntilTheEnd(), 0);
        ASSERT_TRUE(InState(Game()->loseState));
        EXPECT_FALSE(ObstacleHint());  // the loss sends it away
    }
}

TEST_F(LevelHintsTest, NoHintReturnsAfterAWonLevelWithObstaclesAcrossARestart) {
    // Won at level 1 straight away: even the hold hint of the first levels stays away.
    Launch(1, FAR_OBSTACLE);
    Game()->Play();
    EXPECT_GT(HoldUntilTheEnd(), 0);
    ASSERT_TRUE(InState(Game()->winState));
    EXPECT_EQ(Engine::SettingsStore::Current().GetInt(Orvo::TutorialHints::HINTS_RETIRED), 1);

    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        Launch(level, FAR_OBSTACLE);
        Step(30);
        EXPECT_FALSE(HoldHint());
        Game()->Play();
        EXPECT_FALSE(HoldHint());
        EXPECT_EQ(HoldUntilTheEnd(), 0);
    }
}

}  // namespace
}  // namespace GameplayTests
