#include <gtest/gtest.h>

#include "game/data/Profile.h"
#include "game/frame/EventManager.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;
using Orvo::UIGlobal;

class CoinCounterTest : public ScreenFixture {
protected:
    /// Asks for the counter once and lets the overlay open (it starts hidden).
    UIGlobal* Overlay() {
        UIGlobal::HideCoinInfo();
        StepSeconds(0.5f);
        return UIGlobal::Shared().instance.Get();
    }
    glm::vec2 Panel() const { return UIGlobal::Shared().instance->coinTransform->anchoredPosition; }
};

TEST_F(CoinCounterTest, TheFirstRequestOpensTheOverlayWhichStartsHidden) {
    EXPECT_FALSE(UIGlobal::Shared().initialized);
    UIGlobal* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(IsOpen(SceneID::GlobalUI));
    EXPECT_EQ(Panel(), UIGlobal::HIDDEN_POSITION);
    UIGlobal::ShowCoinInfo();
    UIGlobal::HideCoinInfo();  // in the same frame: nothing to do
    for (int i = 0; i < 30; ++i) {
        Step();
        ASSERT_EQ(Panel(), UIGlobal::HIDDEN_POSITION);
        ASSERT_FALSE(overlay->animatingCoinInfo);
    }
}

TEST_F(CoinCounterTest, AHideDuringASlideInIsServedWhenTheSlideEnds) {
    UIGlobal* overlay = Overlay();
    UIGlobal::s();
    Step(3);
    EXPECT_TRUE(overlay->animatingCoinInfo);
    UIGlobal::Hide();
    for (int i = 0; i < 30 && overlay->animatingCoinInfo; ++i) {
        Step();
        ASSERT_TRUE(overlay->coinInfoVisible);
    }
    EXPECT_EQ(Panel(), UIGlobal::SHOWN_POSITION);  // it finished sliding in
    StepSeconds(0.4f);
    EXPECT_EQ(Panel(), UIGlobal::HIDDEN_POSITION);
    EXPECT_FALSE(overlay->coinInfoVisible);
    EXPECT_FALSE(overlay->animatingCoinInfo);
}

TEST_F(CoinCounterTest, TheNumberFollowsTheProfileAndTheRewardAnimations) {
    Orvo::Profile* profile = Orvo::Profile::Instance();
    profile->SetCoinAmount(40);
    UIGlobal* overlay = Overlay();
    EXPECT_EQ(overlay->coinText->GetText(), "40");

    UIGlobal::ShowCoinAmount(250);
    EXPECT_EQ(overlay->coinText->GetText(), "250");
    EXPECT_EQ(overlay->coinTextShadow->GetText(), "250");
    EXPECT_EQ(device->vibrations, (std::vector<std::pair<int, int>>{{10, 40}}));

    profile->SetCoinAmount(55);
    Step(3);
    EXPECT_EQ(overlay->coinText->GetText(), "55");
    EXPECT_EQ(overlay->coinTextShadow->GetText(), "55");

    overlay->GetGameObject()->SetActive(false);
    profile->SetCoinAmount(90);
    Step(3);
    EXPECT_EQ(overlay->coinText->GetText(), "55");
    overlay->GetGameObject()->SetActive(true);
    EXPECT_EQ(overlay->coinText->GetText(), "90");
}

TEST_F(CoinCounterTest, WithoutAnOverlayTheCountDoesNothing) {
    UIGlobal::ShowCoinAmount(5);
    EXPECT_TRUE(device->vibrations.empty());
}

}  // namespace
}  // namespace ScreenTests
