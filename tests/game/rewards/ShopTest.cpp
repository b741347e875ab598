/*
 * Drives the skin shop over a real level and home screen: random unlocks paid with coins, coins
 * earned by video, selecting a skin, paging through the tiles, the piped sample and the way out. A
 * test sets up the profile, opens the shop through the home screen, calls the shop's methods or
 * taps its buttons, steps frames, then reads the outcome from the profile, the tiles and the
 * logged events. Profile and ShopManager are shared singletons, and the catalogue has to be loaded
 * before the profile. A random unlock normally completes some frames after the call, so the waits
 * are built from the shop's own durations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/Profile.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Layers.h"
#include "game/decoration/Path.h"
#include "game/rewards/ShopItemView.h"
#include "game/rewards/UIShop.h"
#include "game/screens/UIHome.h"
#include "game/tools/Brush.h"
#include "game/tools/PastryBag.h"
#include "game/tools/PastrySkin.h"
#include "game/tools/ShopManager.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::Profile;
using Orvo::SceneID;
using Orvo::ShopItemView;
using Orvo::UIShop;

// Helpers that look at the shop from both ends: the tiles and price on screen, and the skins and
// coins in the profile. The pointers they return belong to the scenes, so they have to be fetched
// again after a screen is reopened or the level is reloaded.
class ShopTest : public ScreenFixture {
protected:
    // The game loads the catalogue before the profile, which checks the owned skins against it.
    ShopTest() { Orvo::ShopManager::Instance(); }

    static const std::vector<Orvo::CharacterSkin>& Skins() {
        return Orvo::ShopManager::Instance()->CharacterSkins();
    }
    /// Owns every catalogue skin but the last `locked`.
    static void OwnAllBut(size_t locked) {
        // Adding `locked` to the index, rather than subtracting it from the unsigned size, keeps
        // the bound from wrapping round when `locked` exceeds the catalogue: the loop then simply
        // adds nothing. With 10 skins and `locked` 1 it adds indices 0 to 8.
        for (size_t i = 0; i + locked < Skins().size(); ++i) {
            Profile::Instance()->AddCharacterSkin(Skins()[i].id);
        }
    }
    /// The level with the home screen over it, then the shop opened by the home's button.
    UIShop* OpenShop() {
        OpenLevel();
        auto* home = Screen<Orvo::UIHome>(SceneID::Home);
        if (!home) {
            // The fatal ASSERT macros work only in functions returning void, so the failure is
            // recorded here and the null result lets the caller's own ASSERT_NE end the test.
            ADD_FAILURE() << "no home screen";
            return nullptr;
        }
        home->Shop();
        // The shop is not ready in the frame that asks for it; the lookup below needs the loaded
        // scene.
        Settle();
        return Screen<UIShop>(SceneID::Shop);
    }
    // Finds a tile by catalogue id, passing over empty slots and tiles without data. Null means
    // the shop has no such tile, so callers that go on to use the result rely on the id being in
    // the catalogue.
    static ShopItemView* TileOf(UIShop& shop, const std::string& id) {
        for (const auto& tile : shop.characterItems) {
            if (tile && tile->data && tile->data->id == id) {
                return tile.Get();
            }
        }
        return nullptr;
    }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static std::string PriceText(UIShop& shop) { return shop.priceText->GetText(); }
    // The skin on the level's own pastry bag, by object name, as opposed to the one the profile
    // has chosen. A missing level, bag or skin gives an empty string.
    static std::string WornSkin() {
        Orvo::PastryBag* bag = Game() ? Game()->GetPastryBag() : nullptr;
        Orvo::PastrySkin* skin = bag ? bag->GetSkin() : nullptr;
        return skin ? skin->GetGameObject()->GetName() : "";
    }
    // Counts over the catalogue rather than the profile's list, so an owned id that the catalogue
    // lacks would not be counted. A fresh profile gives 1, the Default skin.
    size_t OwnedCount() const {
        return static_cast<size_t>(std::count_if(Skins().begin(), Skins().end(), [](const auto& s) {
            return Profile::Instance()->CharacterSkinOwned(s.id);
        }));
    }
};

// The price follows the number of skins already bought, rising by 300 each time up to 1,800: 300
// with none bought, 1,200 with three, 1,800 from the sixth purchase on. The eight purchases cost
// 9,900 together, so 20,000 coins cover them all.
TEST_F(ShopTest, EachUnlockCostsMoreUpToTheLastPriceAndDebitsThePriceBeforeIt) {
    Profile::Instance()->SetCoinAmount(20000);
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::pair<int, const char*> expected[] = {
        {300, "300"},    {600, "600"},    {900, "900"},    {1200, "1,200"},
        {1500, "1,500"}, {1800, "1,800"}, {1800, "1,800"}, {1800, "1,800"}};
    for (const auto& [price, shown] : expected) {
        SCOPED_TRACE(price);
        EXPECT_EQ(PriceText(*shop), shown);
        // Balance and count are taken before the call, so the checks measure this purchase alone.
        const int before = Profile::Instance()->CoinAmount();
        const size_t owned = OwnedCount();
        shop->UnlockRandom();
        // The purchase happens only after the scroll and then the pause, so the step covers both
        // plus a small margin. A shorter wait would compare the balance before anything was paid.
        StepSeconds(UIShop::SCROLL_SECONDS + UIShop::PRIZE_PAUSE + 0.1f);
        EXPECT_EQ(Profile::Instance()->CoinAmount(), before - price);
        EXPECT_EQ(OwnedCount(), owned + 1);
    }
    EXPECT_EQ(Profile::Instance()->BuyCount(), 8);
    // The first event carries the purchase number in its name and so occurs once; the second has
    // one name for every purchase and adds up to eight.
    EXPECT_EQ(CountEvents("unlock_ramdom_8"), 1u);
    EXPECT_EQ(CountEvents("unlock_item_in_shop"), 8u);
}

TEST_F(ShopTest, TheRandomUnlockLandsOnThePrizesPageBeforeItBuysInRealTime) {
    Profile::Instance()->SetCoinAmount(1000);
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->UnlockRandom();
    // The button is blocked from the moment the draw starts, although 1,000 coins would pay for
    // more than one skin.
    EXPECT_FALSE(shop->unlockRandomButton->interactable);
    StepSeconds(UIShop::SCROLL_SECONDS + 0.05f);
    EXPECT_EQ(OwnedCount(), 1u) << "bought before the pause";
    // The prize is the one locked tile on the page the view came to rest on.
    const float x = shop->scroll->GetNormalizedPosition().x;
    // Pages rest at equal steps from 0 to 1, so five dots put them 0.25 apart: a resting position
    // of 0.5 times 4 is page 2. Rounding absorbs the small error left by the scroll.
    const int page = static_cast<int>(std::lround(x * static_cast<float>(shop->dots.size() - 1)));
    EXPECT_EQ(shop->Page(), page);
    StepSeconds(UIShop::PRIZE_PAUSE);
    ASSERT_EQ(OwnedCount(), 2u);
    // The draw is random, so the test learns which skin was won from the profile, where the
    // purchase has put it in use.
    const std::string prize = Profile::Instance()->CharacterSkinName();
    EXPECT_NE(prize, "Default") << "the prize is equipped";
    ShopItemView* tile = TileOf(*shop, prize);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(UIShop::PageOf(tile->GetComponent<Engine::RectTransform>()->anchoredPosition.x),
              page);
    EXPECT_TRUE(Shown(tile->selectedIcon.Get()));
    EXPECT_EQ(shop->SelectedSkin(), tile);
    EXPECT_FALSE(Shown(TileOf(*shop, "Default")->selectedIcon.Get())) << "the old mark stays";
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 700);
    EXPECT_TRUE(shop->unlockRandomButton->interactable) << "700 pays the next 600";
}

TEST_F(ShopTest, TheLastLockedSkinIsBoughtAtOnceAndTheButtonGoes) {
    OwnAllBut(1);
    // The price depends on the buy count, so the count is set before the coins are handed out; the
    // balance is expected to end at exactly 0.
    Profile::Instance()->SetBuyCount(11);
    AffordSkin();
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Reads the position anew at each call, because the button moves once it stands alone.
    const auto videoX = [shop] {
        return shop->videoButton->GetComponent<Engine::RectTransform>()->anchoredPosition.x;
    };
    EXPECT_EQ(videoX(), UIShop::VIDEO_BUTTON_X);
    const glm::vec2 before = shop->scroll->GetNormalizedPosition();
    shop->UnlockRandom();  // no frame runs: nothing waits for a scroll
    EXPECT_TRUE(Profile::Instance()->CharacterSkinOwned(Skins().back().id));
    EXPECT_EQ(Profile::Instance()->CharacterSkinName(), Skins().back().id);
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 0);
    EXPECT_FALSE(Shown(shop->unlockRandomButton->GetGameObject()));
    EXPECT_TRUE(Orvo::ShopManager::Instance()->AllUnlocked());
    EXPECT_EQ(videoX(), 0) << "alone, the video button stands in the middle";
    Step();
    EXPECT_EQ(shop->scroll->GetNormalizedPosition(), before);
    shop->UnlockRandom();  // nothing left to draw
    // The count went from 11 to 12 with the one real purchase, and the second call leaves it
    // there.
    EXPECT_EQ(Profile::Instance()->BuyCount(), 12);
}

// The first skin costs 300, so 250 coins fall short. A video closed early or failed leaves the 250
// as they are; a watched one makes 350, which is enough. The balance carries over from case to
// case, so the paying outcome has to come last.
TEST_F(ShopTest, ShortOfCoinsTheButtonWaitsAndOnlyAWatchedVideoPaysOneHundred) {
    const struct {
        Orvo::RewardedVideoState outcome;
        int coins;
        bool interactable;
    } cases[] = {{Orvo::RewardedVideoState::Closed, 250, false},
                 {Orvo::RewardedVideoState::Failed, 250, false},
                 {Orvo::RewardedVideoState::Watched, 350, true}};
    Profile::Instance()->SetCoinAmount(250);
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PriceText(*shop), "300");
    EXPECT_TRUE(Shown(shop->unlockRandomButton->GetGameObject()));
    EXPECT_FALSE(shop->unlockRandomButton->interactable);
    shop->UnlockRandom();  // short of coins: nothing
    EXPECT_EQ(OwnedCount(), 1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        ads->outcome = c.outcome;
        shop->WatchAd();
        Settle();
        EXPECT_EQ(Profile::Instance()->CoinAmount(), c.coins);
        EXPECT_EQ(shop->unlockRandomButton->interactable, c.interactable);
    }
    // The click and the request are logged at each try, whatever the video's outcome, hence three
    // of both for a single payment.
    EXPECT_EQ(CountEvents("reward_shop_click"), 3u);
    const auto places = RewardTests::AskedPlaces();
    EXPECT_EQ(std::count(places.begin(), places.end(), "Shop"), 3);
}

TEST_F(ShopTest, SelectingTheSkinInUseLogsTheSelectOnlyAndAnotherSkinChangesIt) {
    Profile::Instance()->AddCharacterSkin("Candy");
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopItemView* current = TileOf(*shop, "Default");
    ShopItemView* candy = TileOf(*shop, "Candy");
    ASSERT_TRUE(current && candy);
    EXPECT_EQ(shop->SelectedSkin(), current);
    EXPECT_FALSE(Shown(current->selectButton->GetGameObject()));
    EXPECT_TRUE(Shown(candy->selectButton->GetGameObject()));
    EXPECT_TRUE(Shown(TileOf(*shop, "Star")->unknown.Get())) << "not owned: locked look";
    EXPECT_FALSE(Shown(TileOf(*shop, "Star")->image->GetGameObject()));

    // Called directly, because the tile in use hides its select button and cannot be tapped.
    current->Select();
    EXPECT_EQ(CountEvents("character_select_shop_Default"), 1u);
    EXPECT_EQ(CountEvents("item_select_Default"), 0u);
    EXPECT_EQ(Profile::Instance()->CharacterSkinName(), "Default");

    Tap(candy->selectButton->GetGameObject());
    EXPECT_EQ(CountEvents("character_select_shop_Candy"), 1u);
    EXPECT_EQ(CountEvents("item_select_Candy"), 1u);
    EXPECT_EQ(Profile::Instance()->CharacterSkinName(), "Candy");
    EXPECT_EQ(shop->SelectedSkin(), candy);
    EXPECT_TRUE(Shown(candy->selectedIcon.Get()));
    EXPECT_FALSE(Shown(current->selectedIcon.Get()));
    EXPECT_TRUE(Shown(current->selectButton->GetGameObject()));
    // The equip flips the tile's panel edge-on and back (the tap's two frames have begun it).
    EXPECT_GT(candy->panel->GetLocalEulerAngles().y, 60);
    StepSeconds(ShopItemView::FLIP_SECONDS + 0.1f);
    EXPECT_NEAR(candy->panel->GetLocalEulerAngles().y, 0, 0.5f);
    TileOf(*shop, "Star")->Select();  // locked: no select
    EXPECT_EQ(CountEvents("character_select_shop_Star"), 0u);
}

TEST_F(ShopTest, WithFiveDotsAScrollOfNearlyHalfIsTheThirdPage) {
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->dots.size(), 5u);
    shop->scroll->SetNormalizedPosition({0.45f, 0});
    Step(2);
    EXPECT_EQ(shop->Page(), 2);
    for (size_t i = 0; i < shop->dots.size(); ++i) {
        EXPECT_EQ(shop->dots[i]->color, i == 2 ? Engine::Color(1, 1, 1, 1) : UIShop::DOT_OFF) << i;
    }
    const struct {
        float x;
        int page;
    } cases[] = {{0, 0}, {0.19f, 0}, {0.2f, 1}, {0.99f, 4}, {1, 4}, {1.3f, 4}, {-0.2f, 0}};
    for (const auto& c : cases) {
        // Calling the handler directly tries positions beyond both ends and lets no frame run in
        // between, so no settling motion can alter the page.
        shop->OnScroll({c.x, 0});
        EXPECT_EQ(shop->Page(), c.page) << c.x;
    }
}

// The nearest page is the position times four, rounded: 0.3 gives 1.2, so the view goes back to
// page 1 at 0.25, while 0.4 gives 1.6 and goes on to page 2 at 0.5.
TEST_F(ShopTest, AViewLeftBetweenTwoPagesSettlesOnTheNearerOne) {
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const struct {
        float from;
        float to;
        int page;
    } cases[] = {{0.3f, 0.25f, 1}, {0.4f, 0.5f, 2}, {0.95f, 1, 4}, {0.05f, 0, 0}};
    for (const auto& c : cases) {
        shop->scroll->SetNormalizedPosition({c.from, 0});
        StepSeconds(UIShop::SNAP_SECONDS + 0.2f);
        EXPECT_NEAR(shop->scroll->GetNormalizedPosition().x, c.to, 1e-3f) << c.from;
        EXPECT_EQ(shop->Page(), c.page) << c.from;
    }
}

TEST_F(ShopTest, TheSamplePipesItselfWithTheSkinInUseOnThePreviewLayer) {
    Profile::Instance()->AddCharacterSkin("Candy");
    Profile::Instance()->SetCharacterSkinName("Candy");
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Orvo::Path::Input().automatic);
    // The limit of 900 frames keeps a sample that never ends from hanging the run; the assertion
    // after the loop tells finishing from running out of frames.
    for (int i = 0; i < 900 && !shop->SampleFinished(); ++i) {
        Step();
    }
    ASSERT_TRUE(shop->SampleFinished());
    // This input state is reached through a static call and not through the shop, so it has to be
    // handed back once the sample is done.
    EXPECT_FALSE(Orvo::Path::Input().automatic);
    EXPECT_TRUE(shop->surface->Finished());
    EXPECT_EQ(shop->pastryBag->GetSkin()->GetGameObject()->GetName(), "Candy");
    EXPECT_EQ(Orvo::Brush::GetMaterial(),
              Orvo::ShopManager::Instance()->GetCharacterSkin("Candy")->GetBrushMaterial());
    std::vector<Engine::MeshRenderer*> renderers;
    shop->surface->GetGameObject()->GetComponentsInChildren(renderers);
    shop->pastryBag->GetSkin()->GetGameObject()->GetComponentsInChildren(renderers);
    // Without this the loop below could pass with next to nothing to check.
    ASSERT_GT(renderers.size(), 1u) << "no stroke was piped";
    for (const Engine::MeshRenderer* r : renderers) {
        EXPECT_EQ(r->GetGameObject()->GetLayer(), Orvo::Layers::BrushPreview)
            << r->GetGameObject()->GetName();
    }
    EXPECT_FALSE(Game()->Playing()) << "the level behind the shop does not start";
}

TEST_F(ShopTest, ClosingWithoutAChangeGoesHomeAndWithOneReloadsTheLevel) {
    UIShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A handle, not the address: a reloaded controller may be allocated where the old one was.
    const Engine::Ref<Orvo::Gameplay> before(Game());
    PressBack();
    Settle();
    EXPECT_FALSE(IsOpen(SceneID::Shop));
    EXPECT_TRUE(IsOpen(SceneID::Home));
    EXPECT_TRUE(before && Game() == before.Get()) << "no reload without a change";
    EXPECT_FALSE(Orvo::UIGlobal::Shared().showCoinInfo);

    Profile::Instance()->AddCharacterSkin("Star");
    Screen<Orvo::UIHome>(SceneID::Home)->Shop();
    Settle();
    // Fetched again, since the pointer from the first visit need not survive the shop's closing.
    shop = Screen<UIShop>(SceneID::Shop);
    ASSERT_NE(shop, nullptr);
    TileOf(*shop, "Star")->Select();
    shop->Close();
    StepSeconds(2);
    Settle();
    EXPECT_FALSE(IsOpen(SceneID::Shop));
    ASSERT_NE(Game(), nullptr);
    // The handle turns false once the object it refers to is destroyed, which shows that the old
    // controller is gone.
    EXPECT_FALSE(before) << "the level is reloaded";
    EXPECT_EQ(WornSkin(), "Star");
    EXPECT_TRUE(IsOpen(SceneID::Home)) << "the reloaded level opens the home screen";
}

// Goes the player's way, with taps and the back key, from the home screen to the purchase and back
// to the level, then starts the game again to see that skin, buy count and spent coins were saved.
TEST_F(ShopTest, APlayerWithCoinsBuysASkinFromHomeAndTheNextLevelAndTheSaveHaveIt) {
    AffordSkin();
    OpenLevel();
    auto* home = Screen<Orvo::UIHome>(SceneID::Home);
    ASSERT_NE(home, nullptr);
    Tap(home->shopButton->GetGameObject());
    Settle();
    UIShop* shop = Screen<UIShop>(SceneID::Shop);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(IsOpen(SceneID::Shop));
    Tap(shop->unlockRandomButton->GetGameObject());
    // Has to outlast the scroll and the pause, since the skin in use changes only with the
    // purchase.
    StepSeconds(1);
    const std::string bought = Profile::Instance()->CharacterSkinName();
    ASSERT_NE(bought, "Default");
    PressBack();
    StepSeconds(2);
    Settle();
    // The worn skin is known by its object's name, so it is compared with the catalogue entry's
    // name and not with the id the profile keeps.
    EXPECT_EQ(WornSkin(), Orvo::ShopManager::Instance()->GetCharacterSkin(bought)->name);
    EXPECT_EQ(Orvo::Brush::GetMaterial(),
              Orvo::ShopManager::Instance()->GetCharacterSkin(bought)->GetBrushMaterial());

    Relaunch();
    // As at the first start, the catalogue must be there before the profile is read, because the
    // owned skins are checked against it.
    Orvo::ShopManager::Instance();
    EXPECT_EQ(Profile::Instance()->CharacterSkinName(), bought);
    EXPECT_TRUE(Profile::Instance()->CharacterSkinOwned(bought));
    EXPECT_EQ(Profile::Instance()->BuyCount(), 1);
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 0);
}

}  // namespace
}  // namespace ScreenTests
