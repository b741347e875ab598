#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/Statistics.h"
#include "game/devtools/AutoPlayer.h"
#include "game/gameplay/Gameplay.h"
#include "game/screens/ScreenBuilders.h"
#include "game/tools/PastryBag.h"
#include "game/tools/PastrySkin.h"
#include "game/tools/ShopManager.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace RewardTests {
namespace {

/// The bot over the real home and result screens, from a win that earns a box to the next.
class RewardBotTest : public RewardsTest {
protected:
    RewardBotTest() { Orvo::RegisterScreenBuilders(false); }
};

TEST_F(RewardBotTest, PipesTwoBoxesUpgradingTheFirstDecliningTheSecondAndTakesTheGift) {
    ads->outcome = Orvo::RewardedVideoState::Watched;
    StartRun(6);
    Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = 7;  // levels 6 to 12
    int won = 0;
    // The win flag adds 1 for a won level and 0 for a lost one.
    bot->onLevel = [&won](const Orvo::AutoPlayResult& r) { won += r.won; };
    ASSERT_TRUE(StepUntil([bot] { return bot->Done(); }, 20000));
    EXPECT_EQ(won, 7);
    EXPECT_EQ(bot->BoxesDecorated(), 2);
    const std::vector<Orvo::BoxItem> boxes = Orvo::Profile::Instance()->OwnedBoxes();
    EXPECT_EQ(boxes, (std::vector<Orvo::BoxItem>{{"Rose", true}, {"Mint", false}}));
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), 13);
    // The gift of level 9 was taken and paid out.
    EXPECT_FALSE(Orvo::Statistics::Instance()->GiftDue(13));
    // 100 is the smallest amount a gift can pay.
    EXPECT_GE(Orvo::Profile::Instance()->CoinAmount(), 100);
    const std::vector<std::string> places = AskedPlaces();
    EXPECT_NE(std::find(places.begin(), places.end(), "RandomGift"), places.end());
}

TEST_F(RewardBotTest, WithTheCoinsForAnUnlockItBuysASkinAtHomeAndPipesTheLevelWithIt) {
    StartRun(1);
    // The balance equals the price of one unlock, which gives the bot enough for its first
    // purchase.
    Orvo::Profile::Instance()->SetCoinAmount(Orvo::Profile::Instance()->CharacterPrice());
    Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = 1;
    std::string worn;
    bot->onLevel = [&worn](const Orvo::AutoPlayResult&) {
        // Read inside the callback, while the level's pastry bag is still there to ask.
        const Orvo::PastrySkin* skin = Game()->GetPastryBag()->GetSkin();
        worn = skin ? skin->GetGameObject()->GetName() : "";
    };
    ASSERT_TRUE(StepUntil([bot] { return bot->Done(); }, 6000));
    const Orvo::Profile* profile = Orvo::Profile::Instance();
    EXPECT_EQ(profile->BuyCount(), 1);
    const std::string bought = profile->CharacterSkinName();
    EXPECT_NE(bought, "Default");
    EXPECT_TRUE(profile->CharacterSkinOwned(bought));
    // The skin object carries the catalogue entry's name, so the id bought is looked up before
    // comparing.
    EXPECT_EQ(worn, Orvo::ShopManager::Instance()->GetCharacterSkin(bought)->name);
    EXPECT_FALSE(IsOpen(Orvo::SceneID::Shop));
}

TEST_F(RewardBotTest, WithAGiftDueAndTheCoinsForAnUnlockItOpensOnlyTheGiftAndPlaysOn) {
    // The gift's cover fades in over the home screen; a tap on the shop meanwhile must be
    // blocked for the bot as for a player, or the shop opens under the gift and strands it.
    StartRun(9);
    ASSERT_TRUE(Orvo::Statistics::Instance()->GiftDue(9));
    Orvo::Profile::Instance()->SetCoinAmount(Orvo::Profile::Instance()->CharacterPrice());
    Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = 2;
    int won = 0;
    bot->onLevel = [&won](const Orvo::AutoPlayResult& r) { won += r.won; };
    ASSERT_TRUE(StepUntil([bot] { return bot->Done(); }, 12000));
    EXPECT_EQ(won, 2);
    EXPECT_FALSE(Orvo::Statistics::Instance()->GiftDue(11));
    EXPECT_FALSE(IsOpen(Orvo::SceneID::Shop));
}

}  // namespace
}  // namespace RewardTests
