/*
 * Feeds messages to the desktop device's queue and checks what the scene manager's toast overlay
 * shows of them as frames pass. Say puts a message in, stepping the game lets the overlay take it
 * up, and OnScreen reads the text back through the pill, the overlay's image. A message therefore
 * shows only after a step. The tests cover order and timing, stacking above other canvases,
 * touches, empty messages and memory use.
 */
#include "game/navigation/ToastOverlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/DesktopDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/navigation/ScreenLayers.h"
#include "game/screens/AdScreen.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/AllocationCounter.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;
using Orvo::ToastOverlay;

/// The scene manager's toasts over the real screens, fed by the desktop device's queue.
class ToastOverlayTest : public ScreenFixture {
protected:
    // Puts a desktop device in place of the one the base fixture set up. The fixture's `device`
    // pointer no longer refers to the device in use, so it is cleared.
    ToastOverlayTest() {
        Engine::Device::Set(std::make_unique<Engine::DesktopDevice>());
        device = nullptr;
    }

    ToastOverlay& Toasts() const { return *manager->toasts; }
    // The argument `true` makes the search include inactive objects. It is needed because the pill
    // is looked up while hidden as well, both in OnScreen and in PillCentre.
    Engine::GameObject* Pill() const {
        return Toasts()
            .GetGameObject()
            ->GetComponentInChildren<Engine::Image>(true)
            ->GetGameObject();
    }
    // Corners 0 and 2 are opposite each other, so their midpoint is the centre.
    glm::vec2 PillCentre() const {
        glm::vec2 corners[4];
        Pill()->GetComponent<Engine::RectTransform>()->GetScreenCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    static void Say(std::string_view text) { Engine::Device::Get().ShowToast(text); }
    /// What the toast shows now; "" when its pill is hidden.
    std::string OnScreen() const {
        return Pill()->activeInHierarchy() ? Toasts().Shown() : std::string();
    }
    // A failed ASSERT leaves only this helper; the calling test carries on.
    void OpenSettingsAndAnAd() {
        manager->OpenPopup(SceneID::Settings);
        Settle();
        ASSERT_TRUE(IsOpen(SceneID::Settings));
        Orvo::AdScreen::Present(Orvo::HouseAd{"Cake Pop", "", 5}, true, {[] {}, [] {}, [] {}});
        Step();
        ASSERT_NE(Orvo::AdScreen::Showing(), nullptr);
    }
};

TEST_F(ToastOverlayTest, ToastsFollowOneAnotherAboveThePopupsAndTheAdEachForItsTime) {
    OpenSettingsAndAnAd();
    Say("first");
    Say("second");
    Step();
    const auto* own = Toasts().GetGameObject()->GetComponent<Engine::Canvas>();
    for (const Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases()) {
        // Nested canvases are passed over; only root canvases are compared with the toast's own.
        if (canvas != own && canvas->IsRootCanvas()) {
            EXPECT_LT(canvas->sortOrder, own->sortOrder) << canvas->GetGameObject()->GetName();
        }
    }

    struct Moment {
        float after;  // seconds since the previous moment
        const char* shown;
    };
    // The checks stand this far to either side of each change, so a frame of rounding can't flip
    // them. With S for SHORT_SECONDS they fall at 0, S - 0.1, S + 0.1, 2S - 0.1, 2S + 0.1 and 3S +
    // 0.1 seconds.
    const float just = 0.1f;
    const Moment timeline[] = {
        {0, "first"},         {ToastOverlay::SHORT_SECONDS - just, "first"},
        {2 * just, "second"}, {ToastOverlay::SHORT_SECONDS - 2 * just, "second"},
        {2 * just, ""},       {ToastOverlay::SHORT_SECONDS, ""},
    };
    float at = 0;
    for (const Moment& m : timeline) {
        StepSeconds(m.after);
        at += m.after;
        SCOPED_TRACE(at);
        EXPECT_EQ(OnScreen(), m.shown);
    }
    EXPECT_NE(Orvo::AdScreen::Showing(), nullptr) << "the ad ran beneath all along";
}

TEST_F(ToastOverlayTest, TouchesPassThroughAToast) {
    manager->OpenPopup(SceneID::Settings);
    Settle();
    // The point and the object under it are taken before the toast appears, to have something to
    // compare with once the pill covers the same spot.
    const glm::vec2 point = PillCentre();
    ui.UpdateRaycastTargets();
    Engine::GameObject* beneath = ui.Raycast(point);
    ASSERT_NE(beneath, nullptr) << "the popup's shield catches touches there";

    Say("no touch");
    StepSeconds(0.5f);
    ASSERT_EQ(OnScreen(), "no touch");
    ui.UpdateRaycastTargets();
    EXPECT_EQ(ui.Raycast(point), beneath);
}

TEST_F(ToastOverlayTest, AnEmptyMessageIsSkippedForTheNext) {
    Say("");
    Say("after");
    Step();
    EXPECT_EQ(OnScreen(), "after");
}

TEST_F(ToastOverlayTest, FramesAllocateNothingWhileNoToastChanges) {
    Step(2);
    {
        const TestSupport::AllocationCounter counter;
        StepSeconds(0.5f);
        EXPECT_EQ(counter.Count(), 0u) << "no toast";
    }
    Say("steady");
    // The message is taken up in this step, outside the counted block, so the cost of changing the
    // text is not measured.
    Step();
    {
        const TestSupport::AllocationCounter counter;
        // Stops 0.2 seconds short of the toast's end, so that hiding it doesn't fall into the
        // count either.
        StepSeconds(ToastOverlay::SHORT_SECONDS - 0.2f);  // the fades included
        EXPECT_EQ(counter.Count(), 0u) << "one toast showing";
    }
    EXPECT_EQ(OnScreen(), "steady");
}

}  // namespace
}  // namespace ScreenTests
