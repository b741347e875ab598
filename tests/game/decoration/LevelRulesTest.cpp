// The rules of what is decorated that hold outside a whole level: the level list, the key
// rule, the surface radius, the obstacle flash and the moving props.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/QuitSignal.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/PatrolBehavior.h"
#include "game/decoration/RotateX.h"
#include "game/decoration/TikTokBehavior.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

// From level 10 on, a level has a key when its number leaves 0, 3 or 5 on division by 6: 11, 12,
// 15, then 17, 18, 21. The early levels break that pattern, so the lists spell them out: 4 has a
// key although its remainder is 4, while 3 and 5 have none.
TEST(KeyRuleTest, KeysBelongToLevelsFourSixNineAndThenThreeOfEverySix) {
    const std::vector<int> with = {4, 6, 9, 11, 12, 15, 17, 18, 21, 23, 24};
    const std::vector<int> without = {1, 2, 3, 5, 7, 8, 10, 13, 14, 16, 19, 20, 22};
    for (int level : with) {
        EXPECT_TRUE(Orvo::CakeSurface::LevelHasKey(level)) << level;
    }
    for (int level : without) {
        EXPECT_FALSE(Orvo::CakeSurface::LevelHasKey(level)) << level;
    }
}

class LevelRulesTest : public GameplayTest {};

// Level numbers start at 1 and list positions at 0, so level 40 is the last of the forty names and
// level 41 comes round to L0.
TEST_F(LevelRulesTest, LevelListIsTheLevelColumnAndWrapsAround) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back(fmt::format("L{}", i));
    }
    // Only L0 gets a level file, because the run starts at level 1 and the other names are merely
    // compared as text.
    WriteLevel("L0", TwoFaceLevel());
    WriteLevelList(names);
    StartRun(1);
    EXPECT_EQ(Orvo::AssetManager::LevelList(), names);
    EXPECT_EQ(Orvo::AssetManager::LevelName(40), "L39");
    EXPECT_EQ(Orvo::AssetManager::LevelName(41), "L0");
    EXPECT_EQ(Orvo::AssetManager::LevelName(1), "L0");
}

TEST_F(LevelRulesTest, ListWithoutALevelColumnIsEmptyWithOneErrorLine) {
    std::ofstream(assets / "Broken.csv") << "Name,Note\nL01,x\n";
    WriteLevel("L0", TwoFaceLevel());
    WriteLevelList({"L0"});
    StartRun(1);
    // The capture starts after the run has loaded its valid list, so the single error counted
    // below comes from Broken alone.
    Engine::LogCapture log;
    EXPECT_TRUE(Orvo::AssetManager::LoadCsv("Broken").empty());
    EXPECT_EQ(log.Count("ASSETS: Broken: no \"Level\" column"), 1);
}

// The first entry is cut-off JSON and the second has no file, so a run started at level 1 has to
// pass over both and land on the third.
TEST_F(LevelRulesTest, ALevelThatCannotLoadIsSkippedWithOneError) {
    WriteLevel("L2", TwoFaceLevel());
    std::ofstream(assets / "Levels" / "L0.json") << R"({"name": "L0", "children": [)";
    WriteLevelList({"L0", "Gone", "L2"});
    // Loading happens inside StartRun, so the capture has to exist before it.
    Engine::LogCapture log;
    StartRun(1);
    EXPECT_EQ(Level()->GetGameObject()->GetName(), "L2");
    // The skip also moves the stored level, from 1 to 3, so profile and loaded level agree.
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 3);
    EXPECT_EQ(log.Count("RESOURCE: Levels/L0: not valid JSON"), 1);
    EXPECT_EQ(log.Count("RESOURCE: Levels/Gone: prefab not found"), 1);
    EXPECT_EQ(log.Count("skipped"), 2);
    EXPECT_FALSE(Engine::QuitSignal::Requested());
}

TEST_F(LevelRulesTest, RoundSurfacesBendAroundTheirDepthAndFlatOnesDoNot) {
    WriteLevel("L0", TwoFaceLevel());
    WriteLevelList({"L0"});
    StartRun(1);
    for (const auto type : {Orvo::CakeSurface::Type::Flat, Orvo::CakeSurface::Type::Round}) {
        Engine::GameObject* object = runtime->Scenes().CreateObject("Face");
        // Only the depth counts: z = -1.5 gives a radius of 1.5 with the sign dropped, whereas the
        // full distance from the origin would be about 1.54.
        object->GetTransform()->localPosition = {0.3f, 0.2f, -1.5f};
        auto* surface = object->AddComponent<Orvo::CakeSurface>();
        surface->type = type;
        surface->Init(false, false);
        EXPECT_EQ(surface->Radius(), type == Orvo::CakeSurface::Type::Round ? 1.5f : 0.0f);
        EXPECT_TRUE(surface->Finished());  // no paths: nothing to decorate
    }
}

TEST_F(LevelRulesTest, ObstacleFlashAlwaysReturnsToItsOwnColour) {
    WriteLevel("L0", TwoFaceLevel());
    WriteLevelList({"L0"});
    StartRun(1);
    Engine::GameObject* object = runtime->Scenes().CreateObject("Obstacle");
    // The object stays inactive until meshRenderer is set, so the obstacle wakes with its renderer
    // in place. Waking is also when it swaps the shared material for its own.
    object->SetActive(false);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    const Engine::Color blue{0.2f, 0.4f, 0.9f, 1};
    renderer->SetMaterial(std::make_shared<Engine::Material>(nullptr));
    renderer->GetMaterial()->SetColor(blue);
    const auto shared = renderer->GetMaterial();
    auto* obstacle = object->AddComponent<Orvo::Obstacle>();
    obstacle->meshRenderer = renderer;
    object->SetActive(true);
    EXPECT_NE(renderer->GetMaterial(), shared);  // the flash never tints other obstacles

    obstacle->Hit();
    Step(12);  // on its way to red
    // This hit lands 12 frames into the first flash, when the colour is already tinted. If the
    // obstacle took that tint as its resting colour, it would never get back to blue.
    obstacle->Hit();
    Step(6);
    const Engine::Color mid = renderer->GetMaterial()->GetColor();
    EXPECT_GT(mid.r, blue.r);
    Step(40);
    const Engine::Color back = renderer->GetMaterial()->GetColor();
    EXPECT_NEAR(back.r, blue.r, 1e-6f);
    EXPECT_NEAR(back.g, blue.g, 1e-6f);
    EXPECT_NEAR(back.b, blue.b, 1e-6f);
}

TEST_F(LevelRulesTest, MovingPropsTurnAndPatrolAsConfigured) {
    WriteLevel("L0", TwoFaceLevel());
    WriteLevelList({"L0"});
    StartRun(1);
    Engine::GameObject* clock = runtime->Scenes().CreateObject("Clock");
    // Clock and guard are inactive while they are set up, so segmentCount and Destination are in
    // place before either wakes.
    clock->SetActive(false);
    auto* tiktok = clock->AddComponent<Orvo::TikTokBehavior>();
    tiktok->segmentCount = 3;
    Engine::GameObject* wheel = runtime->Scenes().CreateObject("Wheel");
    auto* spinner = wheel->AddComponent<Orvo::RotateX>();
    spinner->speed = 100;
    Engine::GameObject* guard = runtime->Scenes().CreateObject("Guard");
    guard->GetTransform()->localPosition = {0, 0, -0.2f};
    guard->SetActive(false);
    // The 5 in z differs from the guard's own -0.2 on purpose: the final position shows that only
    // x and y are followed.
    guard->AddComponent<Orvo::PatrolBehavior>()->Destination = {1, 0, 5};
    clock->SetActive(true);
    guard->SetActive(true);

    Step(30);
    // 100 degrees a second over 30 frames, half a second, is 50 degrees.
    EXPECT_NEAR(spinner->Angle(), 50, 0.5f);
    // Delay 0.5 s, then a 0.3 s step: after 0.8 s the first third of a turn is done.
    Step(19);
    // With three segments one step is 360 / 3 = 120 degrees. 49 frames are about 0.82 s, just past
    // the end of the first step.
    EXPECT_NEAR(clock->GetTransform()->GetLocalEulerAngles().z, 120, 0.5f);
    // The patrol keeps its own depth; after its 2 s it stands at the far end.
    Step(71);
    EXPECT_LT(glm::distance(guard->GetTransform()->localPosition, glm::vec3(1, 0, -0.2f)), 1e-3f);
    // That makes 420 frames, or 7 s and about 700 degrees of turning, so the angle can stay in
    // range only by wrapping.
    Step(300);
    EXPECT_GE(spinner->Angle(), 0);
    EXPECT_LE(spinner->Angle(), 360);
}

}  // namespace
}  // namespace GameplayTests
