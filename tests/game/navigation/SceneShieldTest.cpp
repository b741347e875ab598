/*
 * These tests drive the scene manager's popup shield, loading shield and splash through the calls
 * that show and hide them, advance simulated frames, and read the image alphas and active flags
 * that result. Timings are bracketed rather than matched exactly: one check falls shortly before a
 * fade should end and another shortly after. A shield blocks for as long as its object is active,
 * whatever its alpha, so the two are checked separately. The remaining tests cover draw order,
 * popup stacking, taps and slow first frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/ui/Canvas.h"
#include "game/frame/Utils.h"
#include "game/navigation/LoadingShield.h"
#include "game/navigation/SceneShield.h"
#include "game/navigation/ToastOverlay.h"
#include "game/screens/UIHome.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;

class SceneShieldTest : public ScreenFixture {
protected:
    Orvo::SceneShield* PopupShield() const { return manager->popupShield.Get(); }
    Orvo::LoadingShield* Loading() const { return manager->loadingShield.Get(); }
    static bool Active(const Engine::Component* c) { return c->GetGameObject()->activeSelf(); }
    float IconAngle() const { return Loading()->icon->GetTransform()->GetLocalEulerAngles().z; }
};

TEST_F(SceneShieldTest, TheManagersChildrenDrawScenesShieldPopupsLoadingSplashThenToasts) {
    Engine::Transform* root = manager->GetTransform();
    std::vector<std::string> names;
    for (int i = 0; i < root->GetChildCount(); ++i) {
        names.push_back(root->GetChild(i)->GetGameObject()->GetName());
    }
    // Sibling positions matter further down: the splash is fetched as child 5, counting from
    // "pool" at 0.
    EXPECT_EQ(names, (std::vector<std::string>{"pool", "scenes", "popupShield", "popups",
                                               "loadingShield", "splash", "toasts"}));
    const int shield = PopupShield()->GetComponent<Engine::Canvas>()->sortOrder;
    const int loading = Loading()->GetComponent<Engine::Canvas>()->sortOrder;
    const int splash =
        root->GetChild(5)->GetGameObject()->GetComponent<Engine::Canvas>()->sortOrder;
    const int toasts = manager->toasts->GetGameObject()->GetComponent<Engine::Canvas>()->sortOrder;
    // The scene and popup canvases exist only once opened, so both are opened and given 60 frames
    // before their sort orders are compared with the fixed layers.
    manager->OpenScene(SceneID::Home);
    manager->OpenPopup(SceneID::Settings);
    Step(60);
    const int home =
        Screen<Orvo::SceneBase>(SceneID::Home)->GetComponent<Engine::Canvas>()->sortOrder;
    const int settings =
        Screen<Orvo::SceneBase>(SceneID::Settings)->GetComponent<Engine::Canvas>()->sortOrder;
    EXPECT_LT(home, shield);
    EXPECT_LT(shield, settings);
    EXPECT_LT(settings, loading);
    EXPECT_LT(loading, splash);
    EXPECT_LT(splash, toasts);
}

TEST_F(SceneShieldTest, AShowWithinAHidesFadeKeepsTheShieldUpAndTransparent) {
    manager->ShowPopupShield();
    EXPECT_TRUE(Active(PopupShield()));
    EXPECT_EQ(PopupShield()->image->color, Engine::Color(0, 0, 0, 0));
    manager->HidePopupShield();
    // 0.3 s lies inside the hide's fade, which the end of this test places between 0.45 s and 0.55
    // s. The second show therefore interrupts a hide that is still running.
    StepSeconds(0.3f);
    manager->ShowPopupShield();
    StepSeconds(1.0f);  // the replaced hide never deactivates it
    EXPECT_TRUE(Active(PopupShield()));
    EXPECT_EQ(PopupShield()->image->color.a, 0.0f);

    manager->HidePopupShield();
    StepSeconds(0.45f);
    EXPECT_TRUE(Active(PopupShield()));  // still blocking while it fades
    StepSeconds(0.1f);
    EXPECT_FALSE(Active(PopupShield()));
}

TEST_F(SceneShieldTest, AReplacedShowNeverRunsItsContinuation) {
    int continued = 0;
    manager->ShowLoading(false, 1.0f, [&] { ++continued; });
    StepSeconds(0.25f);
    EXPECT_GT(Loading()->image->color.a, 0.1f);  // half way through the fade
    EXPECT_LT(Loading()->image->color.a, 0.9f);
    manager->HideLoading();
    // One second outlasts both the replaced show and the hide, so a continuation that was merely
    // delayed would have been counted by now.
    StepSeconds(1.0f);
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(Active(Loading()));

    manager->ShowLoading(false, 1.0f, [&] { ++continued; });
    // The same show left alone: by 0.55 s the fade has reached full alpha and the continuation has
    // run once.
    StepSeconds(0.55f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Loading()->image->color.a, 1.0f);
    EXPECT_FALSE(Loading()->icon->GetGameObject()->activeSelf());  // no spinner asked for
}

TEST_F(SceneShieldTest, HidingTheSpinnerEarlyFadesEverythingOutAndPausesTheSpin) {
    manager->ShowLoading(true, 0.7f);
    StepSeconds(0.2f);
    EXPECT_TRUE(Loading()->icon->GetGameObject()->activeSelf());
    EXPECT_GT(Loading()->icon->color.a, 0.2f);
    EXPECT_NE(IconAngle(), 0.0f);  // spinning
    manager->HideLoading();
    // The fade-out takes its full time even though the fade-in was cut short at 0.2 s: still
    // active 0.45 s after the hide, off by 0.55 s.
    StepSeconds(0.45f);
    EXPECT_TRUE(Active(Loading()));
    StepSeconds(0.1f);
    EXPECT_FALSE(Active(Loading()));
    EXPECT_EQ(Loading()->image->color.a, 0.0f);
    EXPECT_EQ(Loading()->icon->color.a, 0.0f);
    const float angle = IconAngle();
    StepSeconds(0.5f);
    EXPECT_EQ(IconAngle(), angle);              // the spin is paused
    EXPECT_EQ(Loading()->icon->color.a, 0.0f);  // the earlier fade-in does not come back
    EXPECT_FALSE(Loading()->rotateTween.IsPlaying());
}

TEST_F(SceneShieldTest, TheShieldStaysUpWhilePopupsStackAndFadesAfterTheLastCloses) {
    manager->OpenScene(SceneID::Home);
    Step(40);
    manager->OpenPopup(SceneID::Settings);
    Step();
    EXPECT_TRUE(Active(PopupShield()));  // up before the popup has even loaded
    Step(30);
    manager->OpenPopup(SceneID::Rate);
    for (int i = 0; i < 60; ++i) {
        Step();
        // Checked on every frame, since a shield that dropped for a single frame between two
        // popups would let a tap through and be missed by a check at the end.
        ASSERT_TRUE(Active(PopupShield())) << "frame " << i;
    }
    EXPECT_TRUE(IsOpen(SceneID::Rate));
    EXPECT_FALSE(IsOpen(SceneID::Settings));  // covered
    manager->ClosePopup();
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_TRUE(Active(PopupShield())) << "frame " << i;
    }
    EXPECT_TRUE(IsOpen(SceneID::Settings));  // back in
    manager->ClosePopup();
    // 45 frames are 0.75 s, which leaves room for the popup to close and for the shield's fade of
    // about half a second.
    Step(45);
    EXPECT_FALSE(Active(PopupShield()));
    EXPECT_TRUE(manager->VisiblePopups().empty());
}

TEST_F(SceneShieldTest, AShownShieldTakesTapsThatWouldStartTheLevel) {
    OpenLevel();  // and its home screen
    Step(40);
    ASSERT_TRUE(IsOpen(SceneID::Home));
    // Shown with alpha 0 and no spinner, the shield changes nothing on screen; only its blocking
    // of input is tested.
    manager->ShowLoading(false, 0.0f);
    Step();
    TapAt({540, 900});
    EXPECT_FALSE(Game()->Playing());
    manager->HideLoading();
    StepSeconds(0.6f);
    // Same point as before, so the shield is the only thing that kept the first tap from starting
    // the level.
    TapAt({540, 900});
    EXPECT_TRUE(Game()->Playing());
}

TEST_F(SceneShieldTest, HideSplashFadesTheImageThenSwitchesTheSplashOff) {
    Engine::GameObject* image = manager->loadingScreen.Get();
    // The fade acts on the image, but the object switched off at the end is its parent.
    Engine::GameObject* splash = image->GetTransform()->GetParent()->GetGameObject();
    manager->HideSplash();
    StepSeconds(0.1f);
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_GT(image->GetComponent<Engine::Image>()->color.a, 0.05f);
    EXPECT_LT(image->GetComponent<Engine::Image>()->color.a, 0.95f);
    // 0.25 s in total, just past the 0.2 s fade.
    StepSeconds(0.15f);
    EXPECT_FALSE(splash->activeSelf());
    manager->HideSplash();  // nothing left to hide
    Step();
    EXPECT_FALSE(splash->activeSelf());
}

TEST_F(SceneShieldTest, TheSplashStaysWholeOverTheFirstSlowFramesThenFadesInFullSteps) {
    const Engine::Image* image = manager->loadingScreen->GetComponent<Engine::Image>();
    manager->HideSplash();
    // The first screen's first frames are long: the driver prepares each new way of drawing.
    for (int i = 1; i < Orvo::SceneManager::SPLASH_HELD_FRAMES; ++i) {
        // Each of these frames is as long as the whole 0.2 s fade. If their time counted, the
        // image would be gone after the first one.
        Engine::EngineSystems::StartFrame(0.2);
        runtime.Tick();
        EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "frame " << i;
        EXPECT_TRUE(manager->SplashShownWhole()) << "frame " << i;
    }
    // Then ordinary frames: the fade shows every step of its 0.2 s, none more than its eased
    // start's (twice the linear 1/12 of a 60th of a second).
    float last = 1;
    int frames = 0;
    // The splash goes off through its parent, so the image's own flag would not show it; hence
    // activeInHierarchy. The cap of 60 frames ends the loop if the fade never finishes.
    while (image->GetGameObject()->activeInHierarchy() && frames < 60) {
        Step();
        ++frames;
        EXPECT_LE(last - image->color.a, 2.0f / 12 + 1e-4f) << "frame " << frames;
        last = image->color.a;
    }
    // 0.2 s at 60 frames a second is 12 steps; 11 allows for one lost to rounding.
    EXPECT_GE(frames, 11);
    EXPECT_FALSE(manager->SplashShownWhole());
}

}  // namespace
}  // namespace ScreenTests
