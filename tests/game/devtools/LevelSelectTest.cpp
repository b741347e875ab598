#include "game/devtools/LevelSelect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "game/data/Profile.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;

/// The level the chooser reloads; rebuilt, not reused, when reloaded.
class StandInLevel : public Orvo::Scene {};

class LevelSelectTest : public ScreenFixture {
protected:
    // The shipped assets with a level list of the test's own.
    LevelSelectTest() {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(shippedRoot)) {
            const std::string name = entry.path().filename().string();
            // The level lists must not be linked: writing LevelList.csv below would follow the
            // link and overwrite the shipped file.
            if (name != "LevelList.csv" && name != "NewLevelList.csv") {
                fs::create_symlink(entry.path(), assets / name);
            }
        }
        std::ofstream(assets / "LevelList.csv") << "Id,Level\n0,C01\n1,C02\n2,L01\n";
        Engine::Resources::SetRoot(assets.Path().string());
        // With aliveAfterClose off, closing destroys the level, so a reload shows as a dead
        // reference.
        Engine::SceneRuntime::RegisterSceneBuilder("Gameplay", [](Engine::Scene&) {
            Engine::CreateGameObject("Level")->AddComponent<StandInLevel>()->aliveAfterClose =
                false;
        });
        manager->OpenScene(SceneID::Gameplay);
        Step(3);
        level = manager->GetLoadedScene(SceneID::Gameplay);
        Orvo::Profile::Instance()->SetLevel(2);
        select = Orvo::LevelSelect::Create();
        Step();
    }
    ~LevelSelectTest() override { Engine::Resources::SetRoot(shippedRoot); }

    // Read before the constructor body changes the root, so the destructor can put the shipped one
    // back for later tests.
    const std::string shippedRoot = Engine::Resources::Root();
    TestSupport::TempFolder assets;

    Engine::Ref<Orvo::SceneBase> level;
    Orvo::LevelSelect* select = nullptr;
};

TEST_F(LevelSelectTest, ListsTheLevelsAndSelectsTheCurrentOne) {
    Engine::Dropdown* list = select->dropdown.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->options, (std::vector<std::string>{"1. C01", "2. C02", "3. L01"}));
    // Dropdown values count from 0, so level 2 is value 1.
    EXPECT_EQ(list->GetValue(), 1);
    EXPECT_EQ(list->captionText->GetText(), "2. C02");
}

TEST_F(LevelSelectTest, ChoosingTheCurrentLevelDoesNothing) {
    Engine::Dropdown* list = select->dropdown.Get();
    // The list shows another level (as after a win); choosing level 2 again is no change.
    list->SetValueWithoutNotify(0);
    list->SetValue(1);
    // The same wait is long enough for a reload in the next test, so a wrong reload would show
    // here.
    StepSeconds(0.5f);
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 2);
    EXPECT_TRUE(level);
}

TEST_F(LevelSelectTest, ChoosingAnotherLevelSetsItAndReloadsTheGameplay) {
    select->dropdown->SetValue(2);
    // The profile changes at once, while the reload needs the frames that follow.
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 3);
    StepSeconds(0.5f);
    EXPECT_FALSE(level);  // the old level was destroyed and built anew
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
}

}  // namespace
}  // namespace ScreenTests
