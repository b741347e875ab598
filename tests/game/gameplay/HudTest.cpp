// The interface over the play, in the real gameplay scene: the progress bar's values, fade and
// numbers, the level name, the box-progress panel and where the flying keys land.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/SceneRuntime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/KeyGroup.h"
#include "game/decoration/Level.h"
#include "game/decoration/TriggerAnimator.h"
#include "game/widgets/UIProgress.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/ScopedEnvironment.h"

namespace GameplayTests {
namespace {

using Orvo::UIProgress;

// Bar and FillWidth look the bar up in the live scene on each call, so they work only after Run
// and follow the scene through a new launch.
class HudTest : public GameplayTest {
protected:
    void Run(int profileLevel) {
        WriteLevel("Fixture", TwoFaceLevel());
        WriteLevelList({"Fixture"});
        StartRun(profileLevel);
    }
    static UIProgress* Bar() { return Game()->uiProgress.Get(); }
    static float FillWidth() { return Bar()->fillRT->sizeDelta.x; }
};

TEST_F(HudTest, ProgressBarShowsTheLevelsAndStartsEmpty) {
    Run(4);
    UIProgress* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->GetGameObject()->activeInHierarchy());
    EXPECT_EQ(bar->leftText->GetText(), "4");
    EXPECT_EQ(bar->rightText->GetText(), "5");
    EXPECT_EQ(FillWidth(), 0.0f);
    EXPECT_EQ(Game()->levelName->GetText(), "4\nFixture");

    // Shown again without a profile record: this level 0, the next 1.
    bar->SetProgress(0.5f);
    Engine::Destroy(Orvo::Profile::Instance()->GetGameObject());
    Step();
    // Switching the bar off and on makes it set itself up again: the fill, half full a moment ago,
    // returns to 0 and both labels are rewritten.
    bar->GetGameObject()->SetActive(false);
    bar->GetGameObject()->SetActive(true);
    EXPECT_EQ(bar->leftText->GetText(), "0");
    EXPECT_EQ(bar->rightText->GetText(), "1");
    EXPECT_EQ(FillWidth(), 0.0f);
}

TEST_F(HudTest, TheLevelNameShowsOnlyWithTheDevelopersTuningPanel) {
    for (const bool tuning : {false, true}) {
        SCOPED_TRACE(tuning ? "tuning" : "player");
        // The variable is set before Run starts the scene and stays in force until the end of the
        // pass.
        TestSupport::ScopedEnvironment env("FROSTING_TUNING",
                                           tuning ? std::optional<std::string>("1") : std::nullopt);
        Run(4);
        // Only the visibility depends on the variable; the text is filled in either way.
        EXPECT_EQ(Game()->levelName->GetGameObject()->activeInHierarchy(), tuning);
        EXPECT_EQ(Game()->levelName->GetText(), "4\nFixture");
        runtime->Shutdown();
        // The next pass needs a fresh launch, since this one has been shut down.
        NewLaunch();
    }
}

TEST_F(HudTest, ProgressSetsTheFillWidthUntilTheLevelIsDone) {
    Run(1);
    UIProgress* bar = Bar();
    const Engine::Color endColour = bar->rightImage->color;
    // The colours must differ at the start, or the later check that the end marker took the fill's
    // colour would prove nothing.
    ASSERT_NE(endColour, bar->fillImage->color);
    const float height = bar->fillRT->sizeDelta.y;
    struct Case {
        float percent;
        float width;
    };
    // The widths are shares of 280: 0.5 gives 140 and 0.98 gives 274.4. The order goes down as
    // well as up, so the bar must follow a falling value too.
    for (const Case c : {Case{0.5f, 140}, Case{0.25f, 70}, Case{0.98f, 274.4f}, Case{0, 0}}) {
        bar->SetProgress(c.percent);
        EXPECT_FLOAT_EQ(FillWidth(), c.width) << c.percent;
        EXPECT_EQ(bar->fillRT->sizeDelta.y, height);
        EXPECT_EQ(bar->rightImage->color, endColour) << c.percent;
    }
    // From 0.99 the end marker takes the fill's colour and the fill stays where it was.
    bar->SetProgress(0.6f);
    // The fill is left at 0.6, which is 168 wide, so a bar that jumped to full width or grew past
    // it at 1.3 would fail here.
    for (float done : {0.99f, 1.0f, 1.3f}) {
        bar->SetProgress(done);
        EXPECT_FLOAT_EQ(FillWidth(), 0.6f * UIProgress::FULL_WIDTH) << done;
        EXPECT_EQ(bar->rightImage->color, bar->fillImage->color) << done;
    }
}

TEST_F(HudTest, HideFadesTheBarOutOverHalfASecondThenSwitchesItOff) {
    Run(1);
    UIProgress* bar = Bar();
    bar->Hide();
    // At 60 frames a second this is 0.25 s, the middle of the fade. The wide tolerance leaves room
    // for the shape of the curve.
    Step(15);
    EXPECT_NEAR(bar->canvasGroup->alpha, 0.5f, 0.25f);
    EXPECT_TRUE(bar->GetGameObject()->activeSelf());
    // That makes 31 frames, just past the half second, so the bar must be both transparent and
    // inactive.
    Step(16);
    EXPECT_EQ(bar->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(bar->GetGameObject()->activeSelf());
}

TEST_F(HudTest, DrawingTheHudWhileTheFillGrowsAllocatesNothing) {
    Run(1);
    Game()->Play();
    PressFinger();
    // One list serves all frames, so the storage it grew in the warm-up can be used again while
    // allocations are counted.
    Engine::UIDrawList list;
    auto frame = [&] {
        Step();
        runtime->UI().BuildDrawList(list, 540, 960);
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            const Orvo::Path* path = Level()->CurrentSurface()->CurrentPath();
            // The path may be null between faces, so it is tested first. Waiting for 0.4 units
            // makes sure the bag is already drawing and the fill is moving.
            return path && path->GetTraveledDistance() > 0.4f;
        },
        600));
    for (int i = 0; i < 10; ++i) {
        frame();  // the draw list and the glyph atlas reach their size
    }
    const float before = FillWidth();
    // Only whole frames run between here and the reading of the count; an assertion or a trace
    // inside the loop could allocate and spoil it.
    TestSupport::AllocationCounter counter;
    for (int i = 0; i < 12; ++i) {
        frame();
    }
    EXPECT_EQ(counter.Count(), 0u);
    // Without this, a bar that stood still would pass the allocation check for the wrong reason.
    EXPECT_GT(FillWidth(), before);
}

TEST_F(HudTest, BoxProgressIsAGroupOfSixDotsWithThreeImageMarks) {
    Run(3);
    // It waits 0.4 s, then fades in over 0.3 s.
    Step(22);
    // 22 frames are about 0.37 s, still inside the wait. The 23 that follow bring it to 0.75 s,
    // past the end of the fade at 0.7 s.
    EXPECT_EQ(Game()->BoxProgressAlpha(), 0.0f);
    Step(23);
    EXPECT_EQ(Game()->BoxProgressAlpha(), 1.0f);
    Engine::Transform* dots = Game()->boxProgressDots.Get();
    ASSERT_EQ(dots->GetChildCount(), Orvo::Gameplay::BOX_DOTS);
    for (int i = 0; i < dots->GetChildCount(); ++i) {
        ASSERT_EQ(dots->GetChild(i)->GetChildCount(), 3);
        for (int mark = 0; mark < 3; ++mark) {
            auto* image =
                dots->GetChild(i)->GetChild(mark)->GetGameObject()->GetComponent<Engine::Image>();
            ASSERT_NE(image, nullptr) << i << " " << mark;
            EXPECT_FALSE(image->raycastTarget);  // a tap over the HUD still starts the level
        }
    }
    Game()->Play();
    // Half a second is enough for the panel to fade out and switch itself off.
    Step(30);
    EXPECT_EQ(Game()->BoxProgressAlpha(), 0.0f);
    EXPECT_FALSE(Game()->boxProgress->GetGameObject()->activeSelf());  // hidden after its fade
}

TEST_F(HudTest, KeysFlyToThePointBehindTheSlotTheyLight) {
    // Held keys choose the slot: none → slot 0, one → slot 1, five → the last slot.
    for (const int held : {0, 1, 5}) {
        SCOPED_TRACE(held);
        Run(1);
        // The held count is set before the group is switched on and asked for its target, because
        // it decides which slot the key flies to.
        Orvo::Profile::Instance()->SetKeyAmount(held);
        Orvo::KeyGroup* group = Game()->GetKeyGroup();
        group->GetGameObject()->SetActive(true);
        // Two or more held keys share the last slot, so 5 gives index 2.
        const int slot = held < 2 ? held : 2;
        auto* rect =
            group->keyArray[static_cast<size_t>(slot)]->GetComponent<Engine::RectTransform>();
        glm::vec2 corners[4];
        rect->GetScreenCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their average is the slot's centre. Dividing
        // by the screen size turns pixels into the 0..1 share that viewport points use: (270, 480)
        // on a 540 by 960 screen becomes (0.5, 0.5).
        const glm::vec2 slotShare =
            (corners[0] + corners[2]) * 0.5f / Engine::Canvas::GetScreenSize();

        const Engine::Camera* camera = Game()->GetCamera();
        const glm::vec3 target = group->KeyTarget();
        const glm::vec3 viewport = camera->WorldToViewportPoint(target);
        // The target is a point in the world, so it is projected back through the camera to
        // compare it with the slot on the screen.
        EXPECT_LT(glm::distance(glm::vec2(viewport), slotShare), 1e-3f);
        // The viewport's z is the distance in front of the camera: the target lies 8 units beyond
        // the near plane, whichever slot is chosen.
        EXPECT_NEAR(viewport.z, camera->nearClipPlane + 8, 1e-3f);
        NewLaunch();
    }
}

}  // namespace
}  // namespace GameplayTests
