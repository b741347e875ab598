#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/navigation/Popup.h"
#include "game/navigation/PopupAnimation.h"
#include "game/navigation/SceneManager.h"
#include "tests/game/frame/FrameFixture.h"

namespace {

using Orvo::SceneID;
using Orvo::SceneManager;

template <class Animation>
Animation* MakePopup(const char* name) {
    Engine::GameObject* root = Engine::CreateGameObject(name);
    auto* popup = root->AddComponent<Orvo::PopupTemplate>();
    auto* animation = root->AddComponent<Animation>();
    animation->popup = popup;
    popup->animation = animation;
    return animation;
}

class PopupAnimationTest : public Orvo::FrameTests::FrameTest {
protected:
    // After the fixture registered the game's own scene resources: these stand in for them.
    static void RegisterTestScreens() {
        Engine::SceneRuntime::RegisterSceneBuilder("Rate", [](Engine::Scene&) {
            auto* flying = MakePopup<Orvo::PopupFlyingAnimation>("Flying");
            flying->target = flying->GetTransform();
            flying->from = {0, -2000};
            flying->to = {0, 0};
        });
        Engine::SceneRuntime::RegisterSceneBuilder(
            "Settings", [](Engine::Scene&) { MakePopup<Orvo::PopupPoppingAnimation>("Popping"); });
    }

    PopupAnimationTest() {
        RegisterTestScreens();
        manager = SceneManager::Instance();
    }

    /// Steps until the manager is idle; returns the frames it took.
    int FramesUntilIdle(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (manager->IsIdle()) {
                return i;
            }
        }
        return -1;
    }

    SceneManager* manager = nullptr;
};

TEST_F(PopupAnimationTest, FlyingPopupLandsExactlyWhenItsHalfSecondHasPassed) {
    manager->OpenPopup(SceneID::Rate);
    Step(2);  // request, then adoption: the flight starts at `from`
    auto* popup = manager->GetLoadedScene(SceneID::Rate);
    ASSERT_NE(popup, nullptr);
    Engine::Transform* t = popup->GetTransform();
    EXPECT_LT(t->localPosition.y, -1000.0f);
    // The flight took its first 1/60 s step in the adoption frame. It lands on the step whose
    // sum passes 0.5 s (the 30th or 31st, as the float sum rounds), and not a step before.
    int steps = 1;
    glm::vec3 before{0.0f};
    while (!manager->IsIdle() && steps < 100) {
        before = t->localPosition;
        Step();
        ++steps;
    }
    EXPECT_TRUE(steps == 30 || steps == 31) << steps;
    EXPECT_NE(before, glm::vec3(0.0f));
    EXPECT_EQ(t->localPosition, glm::vec3(0.0f));
}

TEST_F(PopupAnimationTest, FlyingOutAcceleratesAwayAndRetiresThePopup) {
    manager->OpenPopup(SceneID::Rate);
    FramesUntilIdle();
    manager->ClosePopup();
    Step(8);
    auto* popup = manager->GetLoadedScene(SceneID::Rate);
    const float early = popup->GetTransform()->localPosition.y;
    EXPECT_GT(early, -2000.0f * 0.25f);  // b² grows slowly at first
    EXPECT_LT(early, 0.0f);
    FramesUntilIdle();
    EXPECT_FALSE(popup->GetGameObject()->activeSelf());
    EXPECT_TRUE(manager->VisiblePopups().empty());
}

TEST_F(PopupAnimationTest, PoppingPopupReportsItsOutAnimationOnceAfterItsDuration) {
    manager->OpenPopup(SceneID::Settings);
    FramesUntilIdle();
    auto* popup = manager->GetLoadedScene(SceneID::Settings);
    EXPECT_NEAR(popup->GetTransform()->localScale.x, 1.0f, 1e-4f);
    manager->ClosePopup();
    manager->OpenPopup(SceneID::Rate);  // waits behind the close
    Step(10);
    EXPECT_FALSE(manager->IsIdle());
    const int frames = FramesUntilIdle();
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(popup->GetGameObject()->activeSelf());
    EXPECT_NEAR(popup->GetTransform()->localScale.x, 0.0f, 1e-4f);
    // The queued popup then opens: the close finished exactly once.
    FramesUntilIdle();
    EXPECT_NE(manager->GetLoadedScene(SceneID::Rate), nullptr);
    EXPECT_EQ(manager->VisiblePopups().size(), 1u);
}

TEST_F(PopupAnimationTest, PopupWithoutAnimationFinishesAtOnce) {
    Engine::GameObject* root = runtime.CreateObject("Plain");
    auto* popup = root->AddComponent<Orvo::PopupTemplate>();
    popup->AnimateIn();  // nothing in progress: harmless
    EXPECT_TRUE(manager->IsIdle());
}

}  // namespace
