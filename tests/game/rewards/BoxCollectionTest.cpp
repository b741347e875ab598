/*
 * These tests run the box collection screen inside a stepped game: each opens it over a profile
 * with a chosen number of boxes, lets game time pass and reads the shelf, the gift and the scene
 * that follows. Boxes count in sets of three. An unfinished set only shows its boxes and then a
 * next button, while a full set closes the shelf and gives a skin or coins. Times add up within a
 * test, so each wait is measured from where the last one ended. The profile is the shared state:
 * it feeds the screen, receives the gift and outlives a restart.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/gameplay/CakeBox.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/UIChestRoom.h"
#include "game/tools/ShopData.h"
#include "game/tools/ShopManager.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/ViewportBounds.h"

namespace RewardTests {
namespace {

using Orvo::BoxCollection;
using Orvo::BoxGift;
using Orvo::SceneID;

// Open is the usual way in. The gift rule can also be tested without the screen, because
// ChooseGift takes the box count, the catalogue and the profile as arguments.
class BoxCollectionTest : public RewardsTest {
protected:
    /// Opens the collection over a profile that owns `boxes` boxes and holds `keys` keys.
    BoxCollection* Open(size_t boxes, int keys = 0) {
        // The boxes are added on top of those the profile already has, and before the scene opens,
        // so the screen finds them when it fills its shelf.
        StartRun(1, keys);
        OwnBoxes(boxes);
        Manager()->CloseScene(SceneID::Gameplay);
        Manager()->OpenScene(SceneID::BoxCollection, {}, Orvo::SceneOpenType::Additive);
        // A failure here is recorded but does not end the test, since a function that returns a
        // value cannot use ASSERT. Callers that go on to use the screen check it for null
        // themselves.
        EXPECT_TRUE(StepUntil([] { return IsOpen(SceneID::BoxCollection); }, 30));
        return Screen<BoxCollection>(SceneID::BoxCollection);
    }
    /// The coin counter's text, "" before it is up.
    static std::string Counter() {
        // Both the overlay and its text are tested because this is polled while scenes open and
        // close.
        const Orvo::UIGlobal* overlay = Orvo::UIGlobal::Shared().instance.Get();
        return overlay && overlay->coinText ? overlay->coinText->GetText() : "";
    }
};

TEST_F(BoxCollectionTest, WithFourBoxesOnlyTheFourthStandsAndTheNextButtonComesAfterTwoSeconds) {
    BoxCollection* screen = Open(4);
    ASSERT_NE(screen, nullptr);
    // Four boxes are one full set of three plus one, so the shelf holds 4 - 3 = 1 box.
    ASSERT_EQ(screen->ShelvedBoxes().size(), 1u);
    Orvo::CakeBox* box = screen->ShelvedBoxes()[0].Get();
    EXPECT_EQ(box->GetGameObject()->GetName(), "BoxLemon");  // the fourth box won
    const glm::vec3 place = screen->shelves[0]->GetPosition() + glm::vec3(0, 0.1f, 0);
    EXPECT_LT(glm::distance(box->GetTransform()->localPosition, place), 1e-3f);
    EXPECT_EQ(box->GetTransform()->localScale, glm::vec3(0));  // it pops in
    // The two waits bracket the two-second mark: at 1.1 s the box has its full size but the button
    // is hidden, at 2.1 s the button is up.
    Seconds(1.1f);
    EXPECT_NEAR(box->GetTransform()->localScale.x, BoxCollection::BOX_SCALE, 1e-4f);
    EXPECT_TRUE(screen->boxFx->activeSelf());
    EXPECT_FALSE(Shown(screen->nextButton.Get()));
    Seconds(1);
    EXPECT_TRUE(Shown(screen->nextButton.Get()));
    EXPECT_FALSE(screen->Gift().has_value());
    EXPECT_EQ(screen->animator->CurrentClip()->name, "idle");
}

TEST_F(BoxCollectionTest, TheGiftOfASetFollowsTheSetNumberAndTheSkinsOwned) {
    StartRun(1);
    const Orvo::ShopData* catalogue = Orvo::ShopManager::Instance()->Data();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_GE(catalogue->SkinCount(), 6u);
    Orvo::Profile& profile = *Orvo::Profile::Instance();
    // The profile is captured by reference, so every call sees the skins added just before it. The
    // order of the steps below therefore matters.
    const auto gift = [&](size_t boxes) {
        return BoxCollection::ChooseGift(boxes, catalogue, profile);
    };

    // The first set gives the sixth skin while it is not owned.
    EXPECT_EQ(gift(3), (BoxGift{5, 0}));
    profile.AddCharacterSkin(catalogue->SkinId(5));
    // Which skin comes instead is left open; what is checked is that the player does not own it
    // yet.
    const BoxGift other = gift(3);
    ASSERT_TRUE(other.skin);
    EXPECT_FALSE(profile.CharacterSkinOwned(catalogue->SkinId(*other.skin)));
    // Even sets give 150 coins; odd ones 200 once more than two skins are owned.
    EXPECT_EQ(gift(6), (BoxGift{std::nullopt, 150}));
    // 12 boxes are set 12 / 3 = 4, even like set 2 above, so the amount does not grow with the set
    // number.
    EXPECT_EQ(gift(12), (BoxGift{std::nullopt, 150}));
    // Guards the next line: set 9 / 3 = 3 is odd and gives a skin only up to two owned skins.
    // Adding two more then passes that limit and turns the same set into 200 coins.
    ASSERT_LE(profile.CharacterSkinAmount(), 2);
    EXPECT_TRUE(gift(9).skin.has_value());
    profile.AddCharacterSkin(catalogue->SkinId(1));
    profile.AddCharacterSkin(catalogue->SkinId(2));
    EXPECT_EQ(gift(9), (BoxGift{std::nullopt, 200}));
    // Nothing left to give: coins.
    for (size_t i = 0; i < catalogue->SkinCount(); ++i) {
        profile.AddCharacterSkin(catalogue->SkinId(i));
    }
    // The first set falls back to 150 coins here, not to the 200 of a later odd set.
    EXPECT_EQ(gift(3), (BoxGift{std::nullopt, 150}));
    // A catalogue without a sixth skin.
    EXPECT_EQ(BoxCollection::ChooseGift(3, nullptr, profile), (BoxGift{std::nullopt, 150}));
}

TEST_F(BoxCollectionTest, AThirdBoxClosesTheShelfAndGivesTheSixthSkinEquippedAtOnce) {
    BoxCollection* screen = Open(3);
    ASSERT_EQ(screen->ShelvedBoxes().size(), 3u);
    Seconds(2.1f);
    EXPECT_EQ(screen->animator->CurrentClip()->name, "close");  // the "stop" trigger fired
    // 4.1 s after opening, the closing clip has played, the shelf unit is switched off and the won
    // skin's model stands in its place.
    Seconds(2);
    ASSERT_TRUE(screen->Gift().has_value());
    ASSERT_TRUE(screen->Gift()->skin.has_value());
    EXPECT_EQ(*screen->Gift()->skin, Orvo::ShopData::FIRST_GIFT_SKIN);
    // This is the skin in use, so finding it owned shows that the gift was both added and equipped
    // without a tap.
    const std::string& won = Orvo::Profile::Instance()->CharacterSkinName();
    EXPECT_TRUE(Orvo::Profile::Instance()->CharacterSkinOwned(won));
    EXPECT_FALSE(screen->animator->GetGameObject()->activeSelf());
    EXPECT_TRUE(screen->penReward->GetGameObject()->activeSelf());
    EXPECT_GT(screen->penReward->GetChildCount(), 0);
    EXPECT_FALSE(Shown(screen->nextButton.Get()));
    Seconds(2.1f);
    EXPECT_TRUE(Shown(screen->nextButton.Get()));  // a skin gift waits for the player
    EXPECT_TRUE(IsOpen(SceneID::BoxCollection));
}

TEST_F(BoxCollectionTest, ACoinGiftCountsUpOneCoinPerGemThenCreditsTheWholeAmountAndLeaves) {
    BoxCollection* screen = Open(6);
    // Set after the screen is up but before the gift is paid, so the count starts from a known 40
    // and must end at 40 + 150 = 190.
    Orvo::Profile::Instance()->SetCoinAmount(40);
    Step(2);  // the counter has heard of the change
    std::vector<std::string> shown;
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::string now = Counter();
            // Only changes are recorded, so a text that stays for many frames appears once and the
            // list can be compared exactly.
            if (!now.empty() && (shown.empty() || shown.back() != now)) {
                shown.push_back(now);
            }
            // No button is tapped: a coin gift has to close the screen by itself within the step
            // limit.
            return !IsOpen(SceneID::BoxCollection);
        },
        900));
    ASSERT_TRUE(screen == nullptr || !IsOpen(SceneID::BoxCollection));
    EXPECT_EQ(Orvo::Profile::Instance()->CoinAmount(), 190);
    // 41, 42, … one per landing gem (20 of them), then the full 190.
    std::vector<std::string> expected{"40"};
    for (int c = 1; c <= 20; ++c) {
        expected.push_back(std::to_string(40 + c));
    }
    // The gems account for 20 of the 150 coins, up to 60; the remaining 130 arrive in one jump.
    expected.push_back("190");
    EXPECT_EQ(shown, expected);
    Seconds(1);
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
}

TEST_F(BoxCollectionTest, LeavingWithThreeKeysOpensTheChestRoomAndWithTwoTheNextLevel) {
    // Three keys are the threshold for the chest room, so 3 and 2 test both sides of it. Owned
    // boxes survive NewLaunch, so the second round shelves two; that is still short of a set, and
    // no gift delays the button.
    for (const int keys : {3, 2}) {
        SCOPED_TRACE(keys);
        BoxCollection* screen = Open(1, keys);
        Seconds(2.1f);
        Tap(screen->nextButton.Get());
        screen->Close();  // a second call does nothing
        Seconds(1);
        EXPECT_FALSE(IsOpen(SceneID::BoxCollection));
        EXPECT_EQ(IsOpen(SceneID::ChestRoom), keys == 3);
        EXPECT_EQ(Screen<Orvo::UIChestRoom>(SceneID::ChestRoom) != nullptr, keys == 3);
        EXPECT_EQ(IsOpen(SceneID::Gameplay), keys == 2);
        NewLaunch();
    }
}

TEST_F(BoxCollectionTest, TheShelfUnitStandsWholeInViewOnPhonesFrom9x16To9x21) {
    BoxCollection* screen = Open(2);
    ASSERT_NE(screen, nullptr);
    Engine::Camera* camera = screen->camera.Get();
    // The ratios are width over height, from about 0.56 down to 0.43, so the later shapes leave
    // ever less room at the sides.
    for (const float shape : {9.0f / 16, 9.0f / 19.5f, 9.0f / 21}) {
        SCOPED_TRACE("9:" + std::to_string(9 / shape));
        camera->SetAspect(shape);
        Step();  // the view fits the new shape
        // Viewport coordinates run from 0 to 1 across the picture, so bounds inside that range
        // mean nothing is cut off.
        const auto [low, high] =
            TestSupport::ViewportBounds(*screen->animator->GetGameObject(), *camera);
        EXPECT_GE(low.x, 0.0f) << "cut at the left";
        EXPECT_LE(high.x, 1.0f) << "cut at the right";
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.y, 1.0f);
    }
}

TEST_F(BoxCollectionTest, TheOwnedBoxesAndTheirUpgradesSurviveARestart) {
    StartRun(1);
    OwnBoxes(2);
    Orvo::Profile::Instance()->UpgradeBox(1);
    Step(2);  // the profile saves at the end of the frame
    NewLaunch();
    // Adds no boxes, so the two on the shelf can only come from the saved profile.
    BoxCollection* screen = Open(0);
    ASSERT_EQ(screen->ShelvedBoxes().size(), 2u);
    std::vector<Engine::MeshRenderer*> parts;
    // Inactive children are included because BODY is an index into this list; leaving some out
    // would shift it to another part.
    screen->ShelvedBoxes()[1]->GetGameObject()->GetComponentsInChildren(parts, true);
    EXPECT_EQ(parts.at(Orvo::CakeBox::BODY)->GetMaterial()->GetColor(),
              screen->ShelvedBoxes()[1]->upgrade->GetColor());
    // The first box must still have its plain colour, which shows that the upgrade is stored per
    // box.
    std::vector<Engine::MeshRenderer*> plain;
    screen->ShelvedBoxes()[0]->GetGameObject()->GetComponentsInChildren(plain, true);
    EXPECT_EQ(plain.at(Orvo::CakeBox::BODY)->GetMaterial()->GetColor(),
              screen->ShelvedBoxes()[0]->color);
}

}  // namespace
}  // namespace RewardTests

namespace RewardTests {
namespace {

TEST_F(BoxCollectionTest, ACoinGiftAtTheTopOfTheCoinRangeStopsThere) {
    constexpr int TOP = std::numeric_limits<int>::max();
    // Six boxes complete the second set, whose 150 coins are far more than the 5 that still fit
    // below the limit.
    Open(6);
    Orvo::Profile::Instance()->SetCoinAmount(TOP - 5);
    Step(2);
    ASSERT_TRUE(StepUntil([] { return !IsOpen(SceneID::BoxCollection); }, 900));
    EXPECT_EQ(Orvo::Profile::Instance()->CoinAmount(), TOP);
    EXPECT_EQ(Counter(), "2,147,483,647");
}

// Past the listed boxes only their number is kept; the shelf and the gifts go by the number.
TEST_F(BoxCollectionTest, WithBoxesBeyondTheListTheShelfShowsTheNewestOfTheCount) {
    // The result must match that of four boxes alone. That fits a list length that is a multiple
    // of six, because sets repeat after three boxes and names after six.
    const size_t owned = Orvo::Profile::LISTED_BOXES + 4;
    BoxCollection* screen = Open(owned);
    ASSERT_EQ(Orvo::Profile::Instance()->OwnedBoxCount(), owned);
    ASSERT_EQ(screen->ShelvedBoxes().size(), 1u);
    EXPECT_EQ(screen->ShelvedBoxes()[0]->GetGameObject()->GetName(), "BoxLemon");
}

}  // namespace
}  // namespace RewardTests
