/*
 * Drives the academy's drawing scene with a simulated finger, from single cursor moves to whole
 * lessons won, with the screens before and after them. Drags move the cursor of the current
 * DrawSurface, accepted moves add stroke points and use ink, and enough ink brings up the complete
 * control. Tapping that control moves on to the next face or wins the lesson, which raises the
 * profile level. Academy() and Surface() look up the live objects on each call and may return
 * null, above all after a win or a scene change. Two tests hand the finger to the AcademyPlayer
 * bot instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/academy/UIAcademy.h"
#include "game/data/Profile.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Guideline.h"
#include "game/decoration/Level.h"
#include "game/devtools/AcademyPlayer.h"
#include "game/tools/Brush.h"
#include "tests/game/academy/AcademyFixture.h"
#include "tests/support/AllocationCounter.h"

namespace GameplayTests {
namespace {

using Orvo::DrawSurface;

// Counts the vertices in meshes named "Brush" anywhere below the path's parent, because strokes
// are not looked for under the path itself. Paths that share a parent are therefore counted
// together. Filters without a mesh are skipped.
size_t DrawnVertices(const Orvo::Path& path) {
    std::vector<Engine::MeshFilter*> filters;
    path.GetGameObject()->GetParent()->GetComponentsInChildren(filters);
    size_t n = 0;
    for (const Engine::MeshFilter* f : filters) {
        if (f->mesh && f->mesh->name == "Brush") {
            n += f->mesh->vertices.size();
        }
    }
    return n;
}

TEST_F(AcademyTest, TheCursorMovesFourUnitsPerScreenWidthAndUpwardsMore) {
    StartAcademy(StraightLesson(4));
    const struct {
        glm::vec2 pixels;
        // 1080 pixels across are 4 units, so 270 pixels are 1 unit sideways. Vertical moves count
        // 1.2 times as much: -90 pixels give -90 / 270 * 1.2 = -0.4.
        glm::vec2 units;
    } cases[] = {{{270, 0}, {1, 0}}, {{0, 270}, {0, 1.2f}}, {{-135, -90}, {-0.5f, -0.4f}}};
    Press(FINGER);
    for (const auto& c : cases) {
        // The finger stays down between cases, so each one is measured from where the last left
        // the cursor.
        const glm::vec2 before = Cursor();
        Drag(c.pixels);
        const glm::vec2 moved = Cursor() - before;
        EXPECT_NEAR(moved.x, c.units.x, 1e-4f) << c.pixels.x << "," << c.pixels.y;
        EXPECT_NEAR(moved.y, c.units.y, 1e-4f) << c.pixels.x << "," << c.pixels.y;
        // The piping bag follows the cursor on the flat face.
        const glm::vec3 bag = Academy()->GetPastryBag()->GetTransform()->localPosition;
        EXPECT_NEAR(bag.x, Cursor().x, 1e-4f);
        EXPECT_NEAR(bag.y, Cursor().y, 1e-4f);
    }
}

TEST_F(AcademyTest, MovesCloserThanTheSpacingAddNoPointButMoveCursorAndBag) {
    StartAcademy(StraightLesson(4));
    Press(FINGER);
    Drag({270, 0});
    ASSERT_TRUE(Surface()->IsPressed()) << "the first accepted move starts the stroke";
    ASSERT_EQ(StrokeSize(), 1u);
    const glm::vec2 last = Surface()->StrokePoints().back();
    // The distance counts from the last stored point, not from the last cursor position, so small
    // moves add up: 0.025, then 0.045, then 0.055. The spacing lies between the last two.
    Drag({6.75f, 0});  // 0.025 units
    Drag({5.4f, 0});   // 0.045 from the last point
    EXPECT_EQ(StrokeSize(), 1u);
    EXPECT_NEAR(Cursor().x - last.x, 0.045f, 1e-4f);
    EXPECT_NEAR(Academy()->GetPastryBag()->GetTransform()->localPosition.x, Cursor().x, 1e-4f);
    Drag({2.7f, 0});  // 0.055 from it
    EXPECT_EQ(StrokeSize(), 2u);
    // The first point of the stroke cost no ink; only the distance between the two stored points
    // was charged.
    EXPECT_NEAR(Surface()->InkUsed(), 0.055f, 1e-4f);
}

TEST_F(AcademyTest, APathOfLengthFourCompletesAtTwoAndRunsDryAtSix) {
    StartAcademy(StraightLesson(4));
    const float length = Surface()->CurrentPath()->GetLength();
    ASSERT_NEAR(length, 4, 1e-3f);
    EXPECT_FALSE(CompleteShown());
    // At 27 pixels a frame the cursor moves 0.1 units, so drawing can overshoot its target by up
    // to that much. Stopping at 1.85 therefore stays below the 2 units that bring up the control.
    DrawUntilInk(length * 0.5f - 0.15f);
    EXPECT_FALSE(CompleteShown());
    // Ink adds up over strokes on one path: this call lifts the finger and presses again, yet only
    // has to draw the rest.
    DrawUntilInk(length * 0.5f);
    EXPECT_TRUE(CompleteShown());
    EXPECT_LT(Surface()->InkUsed(), length * 0.5f + 0.11f);

    // The target cannot be reached, so the loop runs through its 400 frames, about 40 units of
    // movement. The ink stops at the first point at or past 6, hence less than 6.11.
    DrawUntilInk(100, 27, 400);  // far more than the ink allows
    const float dry = Surface()->InkUsed();
    EXPECT_GE(dry, length * 1.5f);
    EXPECT_LT(dry, length * 1.5f + 0.11f);
    const size_t points = StrokeSize();
    Drag({27, 0});
    EXPECT_EQ(StrokeSize(), points);

    // A new stroke on the same path has no new ink.
    Lift();
    EXPECT_FALSE(Surface()->IsPressed());
    Press(FINGER);
    Drag({-54, 0});
    Drag({-54, 0});
    EXPECT_TRUE(Surface()->IsPressed());
    // The stroke starts and counts as pressed, but without ink it gets no points, and the amount
    // used stays exactly the same.
    EXPECT_EQ(StrokeSize(), 0u);
    EXPECT_EQ(Surface()->InkUsed(), dry);
    EXPECT_GT(DrawnVertices(*Surface()->CurrentPath()), 0u) << "the strokes were piped";
}

TEST_F(AcademyTest, ATouchThatBeginsOnTheCompleteControlDrawsNothing) {
    StartAcademy(StraightLesson(4));
    DrawUntilInk(2.1f);
    Lift();
    ASSERT_TRUE(CompleteShown());
    const float ink = Surface()->InkUsed();
    glm::vec2 corners[4];
    Academy()->completeDecorationButton->GetComponent<Engine::RectTransform>()->GetScreenCorners(
        corners);
    // Corners 0 and 2 lie opposite each other, so their average is the middle of the control.
    Press((corners[0] + corners[2]) * 0.5f);
    const glm::vec2 cursor = Cursor();
    // Two long drags take the finger well off the control. Where the touch began decides, so the
    // surface must still ignore it.
    Drag({0, 300});
    Drag({0, 300});
    EXPECT_FALSE(Surface()->IsTouched());
    EXPECT_FALSE(Surface()->IsPressed());
    EXPECT_EQ(Cursor(), cursor);
    EXPECT_EQ(Surface()->InkUsed(), ink);
}

TEST_F(AcademyTest, CompletingTheLastPathOfAFaceMovesToTheNextAndTheLastOneWins) {
    // The level list has a single entry, so the lesson keeps its name while the number in front
    // follows the profile level.
    StartAcademy(TwoFaceLevel(), 5);
    Orvo::AcademyGameplay* academy = Academy();
    ASSERT_EQ(academy->Surfaces().size(), 2u);
    EXPECT_EQ(academy->SurfaceIndex(), 0);
    EXPECT_EQ(academy->levelName->GetText(), "5\nLesson");
    // Kept as a pointer, because CurrentPath answers for another face once this one is completed.
    Orvo::Path* first = Surface()->CurrentPath();
    EXPECT_TRUE(first->GetGuideline()->GetGameObject()->activeSelf());

    DrawUntilInk(first->GetLength() * 0.5f);
    Lift();
    Tap(academy->completeDecorationButton.Get());
    // The guideline is gone as soon as the tap is over; the change of face is checked one step
    // later.
    EXPECT_FALSE(first->GetGuideline()->GetGameObject()->activeSelf());
    EXPECT_GT(DrawnVertices(*first), 0u) << "the first face keeps its strokes";
    Step();
    ASSERT_EQ(academy->SurfaceIndex(), 1);
    Orvo::Path* second = Surface()->CurrentPath();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, academy->Surfaces()[1]->Paths()[0].Get());
    EXPECT_TRUE(second->GetGameObject()->activeSelf());
    EXPECT_TRUE(second->GetGuideline()->GetGameObject()->activeSelf());
    EXPECT_FALSE(CompleteShown()) << "each path earns its complete control";
    EXPECT_FALSE(academy->Won());

    Step(60);  // the camera and the bag turn to the round face
    DrawUntilInk(second->GetLength() * 0.5f);
    Lift();
    Tap(academy->completeDecorationButton.Get());
    Step();
    EXPECT_TRUE(academy->Won());
    // After the win there is no current face, so Surface() returns null and must not be
    // dereferenced until the next lesson has loaded.
    EXPECT_EQ(academy->CurrentSurface(), nullptr);
    // The win counts as level 5 won, as in the game: the next level is 6.
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 6);
    EXPECT_TRUE(academy->nextButton->GetGameObject()->activeSelf());
    EXPECT_TRUE(academy->winBanner->activeSelf());
    EXPECT_EQ(academy->winMessage->GetText(), "LEVEL 5 WON!");
    EXPECT_FALSE(academy->hint->activeSelf());
    EXPECT_FALSE(CompleteShown());
    EXPECT_TRUE(academy->GetPastryBag()->IsFinished());

    // Next: the lesson of the level the win moved on to.
    // (A handle, not the address: the new controller may be allocated where the old one was.)
    const Engine::Ref<Orvo::AcademyGameplay> old(academy);
    Tap(academy->nextButton->GetGameObject());
    // Waits for the old controller to be gone and for the new one to have a face; checking
    // Academy() alone could still find the old one.
    ASSERT_TRUE(StepUntil([&old] { return !old && Academy() && Surface(); }, 30));
    EXPECT_EQ(Academy()->levelName->GetText(), "6\nLesson");
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 6);
}

TEST_F(AcademyTest, AWonBoxLevelGivesItsBoxAndShowsItOnTheShelfWhicheverWayOut) {
    for (const char* way : {"next", "home"}) {
        StartAcademy(StraightLesson(2), 6);
        Orvo::AcademyGameplay* academy = Academy();
        // Counted before the win, because the profile may already own boxes at this level.
        const size_t owned = Orvo::Profile::Instance()->OwnedBoxes().size();
        // The path is 2 units long and can be completed from 1 unit of ink, so 1.2 is enough.
        DrawUntilInk(1.2f);
        Lift();
        Tap(academy->completeDecorationButton.Get());
        Step();
        ASSERT_TRUE(academy->Won());
        EXPECT_EQ(Orvo::Profile::Instance()->OwnedBoxes().size(), owned + 1) << way;
        Tap(academy->GetGameObject()->Find(std::string("Hud/") + way));
        ASSERT_TRUE(StepUntil(
            [] {
                const Orvo::SceneBase* shelf =
                    Orvo::SceneManager::Instance()->GetLoadedScene(Orvo::SceneID::BoxCollection);
                // A scene can be loaded and yet switched off, so being found is not enough: the
                // shelf must also be active.
                return shelf && shelf->GetGameObject()->activeInHierarchy();
            },
            120))
            << way;
        EXPECT_EQ(Academy(), nullptr) << way;
        EXPECT_EQ(Orvo::Profile::Instance()->Level(), 7);
        // Starts afresh, so that the second way out begins at level 6 again and not with the
        // progress of the first.
        NewLaunch();
    }
}

TEST_F(AcademyTest, ALevelWithoutDrawSurfacesLeavesTheAcademyIdle) {
    Authoring::LevelBuilder::Output out = Authoring::LevelBuilder::Build(TwoFaceLevel());
    ASSERT_EQ(out.error, "");
    // The faces keep their cake surfaces but lose the academy's draw surfaces.
    const std::function<void(nlohmann::json&)> strip = [&strip](nlohmann::json& object) {
        if (object.contains("components")) {
            nlohmann::json& components = object["components"];
            // Runs backwards: erasing an entry shifts only those after it, which have been looked
            // at already. The test before the decrement ends the loop at 0 without the unsigned
            // index wrapping round.
            for (size_t i = components.size(); i-- > 0;) {
                if (components[i]["type"] == "CircleSurface" ||
                    components[i]["type"] == "RectangleSurface") {
                    components.erase(i);
                }
            }
        }
        if (object.contains("children")) {
            for (nlohmann::json& child : object["children"]) {
                strip(child);
            }
        }
    };
    strip(out.prefab);
    // The stripped prefab and its meshes are written by hand, since WriteLevel takes the level
    // description and not a finished prefab.
    std::ofstream(assets / "Levels" / "Bare.json") << out.prefab.dump();
    for (const auto& [path, mesh] : out.meshes) {
        std::ofstream(assets / (path + ".mesh.json")) << mesh.dump();
    }
    WriteLevelList({"Bare"});
    // StartAcademy would not do here: it asserts that there is a current face.
    OpenAcademy(1, false);
    ASSERT_NE(Academy(), nullptr);
    ASSERT_NE(Academy()->GetLevel(), nullptr);
    EXPECT_TRUE(Academy()->Surfaces().empty());
    // A full touch with no face to receive it must pass without a crash and without a win.
    Press(FINGER);
    Drag({100, 0});
    Lift();
    EXPECT_EQ(Surface(), nullptr);
    EXPECT_FALSE(Academy()->Won());
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 1);
}

TEST_F(AcademyTest, StrokeFramesAllocateNothing) {
    StartAcademy(StraightLesson(8));
    Press(FINGER - glm::vec2(400, 0));
    // Warms up before counting, so that storage set up at the start of a stroke is not included.
    // Each move is about 0.074 units sideways, more than the point spacing, so the counted frames
    // really do add points.
    for (int i = 0; i < 8; ++i) {
        Drag({20, 4});
    }
    ASSERT_GT(StrokeSize(), 4u);
    TestSupport::AllocationCounter counter;
    for (int i = 0; i < 12; ++i) {
        Drag({20, i % 2 ? 6.0f : -6.0f});
    }
    // Read before anything else runs, so that only the twelve drags are counted.
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_GT(StrokeSize(), 15u);
}

TEST_F(AcademyTest, TheBotTracesEveryPathAndWinsTheLesson) {
    StartAcademy(TwoFaceLevel(), 3);
    Engine::GameObject* object = runtime->Scenes().CreateObject("AcademyPlayer");
    // Each lesson opens a new drawing scene; the bot must survive the change to play the second
    // one.
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AcademyPlayer>();
    bot->lessons = 2;
    Orvo::AcademyGameplay* first = Academy();
    // Stops at the moment of the win, while the first controller and its faces still exist. The
    // bot then moves on and the pointer may no longer be used.
    ASSERT_TRUE(StepUntil([first] { return first->Won(); }, 1500));
    for (const auto& surface : first->Surfaces()) {
        const Orvo::Path& path = *surface->Paths()[0];
        EXPECT_GT(DrawnVertices(path), 0u) << path.GetGameObject()->GetName();
    }
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 4);
    ASSERT_TRUE(StepUntil([bot] { return bot->Done(); }, 1500));
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 5);
}

TEST_F(AcademyTest, TheBotWinsTheFirstShippedLessons) {
    // Uses the shipped levels and assets in place of a level written by the test.
    OpenAcademy(1, true);
    Engine::GameObject* object = runtime->Scenes().CreateObject("AcademyPlayer");
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AcademyPlayer>();
    bot->lessons = 3;
    ASSERT_TRUE(StepUntil([bot] { return bot->Done(); }, 6000));
    // Three wins starting from level 1.
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 4);
}

TEST_F(AcademyTest, TheAcademyScreenShowsTheLessonAndLeadsToPracticeAndBackToTheGame) {
    WriteLevel("Lesson", TwoFaceLevel());
    WriteLevelList({"Lesson"});
    StartRuntime(2);
    // The screen size is set here by hand, because this test opens the academy's front screen and
    // not the drawing scene that OpenAcademy opens.
    Engine::Screen::SetSize(WIDTH, HEIGHT);
    runtime->UI().SetScreenSize(WIDTH, HEIGHT);
    Orvo::SceneManager* manager = Orvo::SceneManager::Instance();
    manager->OpenScene(Orvo::SceneID::Academy);
    Step(5);
    // Null when the scene is not loaded or is of another type, which the next check reports.
    auto* screen = dynamic_cast<Orvo::UIAcademy*>(manager->GetLoadedScene(Orvo::SceneID::Academy));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Lesson(), nullptr);
    EXPECT_EQ(screen->lessonText->GetText(), "LEVEL 2");
    ASSERT_NE(screen->surface.Get(), nullptr);
    EXPECT_GT(DrawnVertices(*screen->surface->Paths()[0]), 0u) << "the lesson's finished face";

    Tap(screen->GetGameObject()->Find("Hud/practice"));
    ASSERT_TRUE(StepUntil([] { return Surface() != nullptr; }, 120));
    // The screen is only switched off, not destroyed, so the pointer stays valid and is used again
    // further down.
    EXPECT_FALSE(screen->GetGameObject()->activeInHierarchy());
    EXPECT_EQ(Academy()->levelName->GetText(), "2\nLesson");

    Step(30);  // the loading overlay has gone
    Tap(Academy()->GetGameObject()->Find("Hud/home"));
    // homeOpened tells this arrival in the game from the later one, which must raise it to 2.
    ASSERT_TRUE(StepUntil([this] { return Game() && screens.homeOpened == 1; }, 120));
    EXPECT_EQ(Academy(), nullptr) << "the drawing scene is not kept";
    // Leaving practice without completing a path does not count as a win.
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 2);

    // Back in the academy later: the lesson of the level in force then.
    Orvo::Profile::Instance()->SetLevel(3);
    manager->CloseScene(Orvo::SceneID::Gameplay);
    manager->OpenScene(Orvo::SceneID::Academy);
    Step(30);
    EXPECT_TRUE(screen->GetGameObject()->activeInHierarchy());
    EXPECT_EQ(screen->lessonText->GetText(), "LEVEL 3");
    // The other way out: "start" leads from the academy straight to the game, without the drawing
    // scene in between.
    Tap(screen->GetGameObject()->Find("Hud/start"));
    ASSERT_TRUE(StepUntil([this] { return Game() && screens.homeOpened == 2; }, 120));
    EXPECT_FALSE(screen->GetGameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace GameplayTests
