// The autoplay bot plays every level the game ships, in list order, and must win each one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "game/decoration/Path.h"
#include "game/devtools/AutoPlayer.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

/// Frames one level may take, its result pause and reload included.
constexpr int FRAMES_PER_LEVEL = 6000;

class ShippedLevelsTest : public GameplayTest, public testing::WithParamInterface<const char*> {
protected:
    /// The list's levels, linked into the test's assets under a level list of their own.
    std::vector<std::string> InstallList(const std::string& listName) {
        const std::vector<std::string> names = Orvo::AssetManager::LoadCsv(listName);
        const std::filesystem::path shipped = std::filesystem::path(FROSTING_SOURCE_DIR) / "assets";
        for (const std::string& name : names) {
            std::filesystem::create_symlink(shipped / "Levels" / (name + ".json"),
                                            assets / "Levels" / (name + ".json"));
        }
        WriteLevelList(names);
        return names;
    }

    /// The face and path being decorated, and how far along it the bag is.
    static std::string WhereTheBagIs() {
        const Orvo::CakeSurface* surface = Level() ? Level()->CurrentSurface() : nullptr;
        const Orvo::Path* path = surface ? surface->CurrentPath() : nullptr;
        if (!path) {
            return "(no path is being decorated)";
        }
        return fmt::format("(on {}/{} at {:.2f} of {:.2f} units, ready {})",
                           surface->GetGameObject()->GetName(), path->GetGameObject()->GetName(),
                           path->GetTraveledDistance(), path->GetLength(),
                           Orvo::Path::Input().ready);
    }
};

TEST_P(ShippedLevelsTest, AutoplayWinsEveryLevel) {
    const std::vector<std::string> names = InstallList(GetParam());
    ASSERT_FALSE(names.empty());
    StartRun(1);
    Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = static_cast<int>(names.size());
    std::vector<Orvo::AutoPlayResult> results;
    bot->onLevel = [&results](const Orvo::AutoPlayResult& r) {
        results.push_back(r);
        if (!r.won) {
            Orvo::Profile::Instance()->SetLevel(r.level + 1);  // go on to the next level
        }
    };
    while (!bot->Done()) {
        const size_t before = results.size();
        // After the last level the bot is done once the next level is set up.
        if (!StepUntil([&] { return results.size() > before || bot->Done(); }, FRAMES_PER_LEVEL)) {
            ADD_FAILURE() << names[before] << ": the bot found no way through in "
                          << FRAMES_PER_LEVEL << " frames " << WhereTheBagIs();
            break;
        }
    }
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].name, names[i]);
        EXPECT_TRUE(results[i].won) << names[i] << " lost after " << results[i].hits << " hits";
    }
}

TEST_F(GameplayTest, NoShippedLevelIsLostWhileThePlayerHasNotStartedIt) {
    // The bag waits at the first path while the home screen shows; an obstacle that sweeps
    // over that point must not count against a player who has not touched the screen.
    const std::vector<std::string> names = Orvo::AssetManager::LoadCsv("LevelList");
    ASSERT_FALSE(names.empty());
    StartRuntime(1, true);
    for (int level = 1; level <= static_cast<int>(names.size()); ++level) {
        SCOPED_TRACE(names[static_cast<size_t>(level - 1)]);
        Orvo::Profile::Instance()->SetLevel(level);
        runtime->Scenes().LoadSceneAsync(Orvo::GameplaySceneBuilder::SCENE_NAME,
                                         Engine::LoadSceneMode::Single);
        ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10));
        Step(4 * 60);
        EXPECT_EQ(Game()->FailCount(), 0);
        EXPECT_FALSE(InState(Game()->loseState));
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ShippedLevelsTest, testing::Values("LevelList", "NewLevelList"));

}  // namespace
}  // namespace GameplayTests
