/*
 * Lets the bot play real runs and checks its results, then checks that drawing costs no heap
 * allocation. The bot reports each level through onLevel and says through Done when it has played
 * as many as asked. The first test plays the shipped levels through PlayShipped, while the second
 * stops in the middle of a path of a small written level and counts allocations over a few frames.
 */
#include "game/devtools/AutoPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneRuntime.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

class AutoPlayTest : public GameplayTest {
protected:
    /// Plays `levels` levels with the bot from profile level `first`.
    std::vector<Orvo::AutoPlayResult> PlayShipped(int first, int levels, int frameLimit) {
        StartRun(first, 0, true);
        Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
        // The bot has to outlive the scene changes between levels.
        runtime->Scenes().DontDestroyOnLoad(object);
        auto* bot = object->AddComponent<Orvo::AutoPlayer>();
        bot->levels = levels;
        std::vector<Orvo::AutoPlayResult> results;
        bot->onLevel = [&results](const Orvo::AutoPlayResult& r) { results.push_back(r); };
        // The outcome of the wait is not checked here: a run that hits the frame limit returns too
        // few results, which the caller's size check catches.
        StepUntil([bot] { return bot->Done(); }, frameLimit);
        return results;
    }
};

TEST_F(AutoPlayTest, WinsEveryShippedLevelInOrder) {
    const size_t count = 4;
    const std::vector<Orvo::AutoPlayResult> results = PlayShipped(1, 4, 4000 * 4);
    // Both size checks are ASSERTs because the loop indexes both lists.
    ASSERT_GE(Orvo::AssetManager::LevelList().size(), count);
    ASSERT_EQ(results.size(), count);
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(results[i].name);
        EXPECT_EQ(results[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(results[i].name, Orvo::AssetManager::LevelList()[i]);
        EXPECT_TRUE(results[i].won);
        EXPECT_LT(results[i].hits, 3);
    }
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), static_cast<int>(count) + 1);
}

TEST_F(AutoPlayTest, FramesOfAPathInProgressAllocateNothing) {
    WriteLevel("Long", TwoFaceLevel());
    WriteLevelList({"Long"});
    StartRun(1);
    Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = 1;
    // Well into the round face's path: the bag is down and the tube grows every frame.
    ASSERT_TRUE(StepUntil(
        [] {
            const Orvo::CakeSurface* s = Level()->CurrentSurface();
            // Index 1 is the second face. CurrentPath() is tested before use because a surface can
            // be without one.
            return Level()->SurfaceIndex() == 1 && s->CurrentPath() &&
                   s->CurrentPath()->GetTraveledDistance() > 0.4f;
        },
        1200));
    const float from = Level()->CurrentSurface()->CurrentPath()->GetTraveledDistance();
    // Created after the setup and the wait, so only the 12 frames below are counted.
    TestSupport::AllocationCounter counter;
    Step(12);
    EXPECT_EQ(counter.Count(), 0u);
    // 12 frames at 0.05 each are 0.6, so passing 0.5 proves that the path was really being drawn
    // while nothing was allocated.
    EXPECT_GT(Level()->CurrentSurface()->CurrentPath()->GetTraveledDistance(), from + 0.5f);
}

}  // namespace
}  // namespace GameplayTests
