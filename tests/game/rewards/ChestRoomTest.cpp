/*
 * These tests play visits to the chest room, where keys open nine chests and one chest holds the
 * visit's best reward. The level and the skins owned decide that reward when the room starts, and
 * the room's counters decide which chest holds it. Tests therefore set up the profile before
 * opening the room, and override the counters after opening it but before the first tap. Taps then
 * go through the real interface, and results are read from the chests, the profile and the
 * analytics queue. Three keys last for three chests; after that a scripted video gives three more
 * or the player leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/data/Localization.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/UIChestRoom.h"
#include "game/screens/ScreenBuilders.h"
#include "game/screens/UIResult.h"
#include "game/tools/CharacterSkin.h"
#include "game/tools/ShopManager.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace RewardTests {
namespace {

using Orvo::ChestItemView;
using Orvo::RewardItem;
using Orvo::SceneID;
using Orvo::UIChestRoom;

/// The analytics events logged so far, by name.
std::vector<std::string> Events() {
    // Names keep the order of the queue, which the test of the two video events relies on.
    std::vector<std::string> names;
    for (const auto& e : Orvo::Analytics::Instance()->QueuedAnalyticsEvents()) {
        names.push_back(e.name);
    }
    return names;
}

/// The prize of `coins` coins in words, as the room names it.
std::string Coins(int coins) {
    // Going through the localisation keeps the comparison independent of the wording. Tests that
    // read an amount back with stoi do need the text to begin with the number, with or without a
    // sign.
    return Orvo::Localization::Instance()->Format("plus_coins", std::to_string(coins));
}

// The whole name must match, so an event with a longer name, such as one ending in "_again", does
// not count.
bool Logged(const std::string& name) {
    const std::vector<std::string> names = Events();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Reopen is kept apart from Open so that a test can change the level or the skins of a running
// game and then have the room choose its reward anew.
class ChestRoomTest : public RewardsTest {
protected:
    /// Opens the room over a run at `level` holding `keys` keys, as the result screen does.
    UIChestRoom* Open(int level, int keys = 3) {
        StartRun(level, keys);
        return Reopen();
    }
    /// A fresh visit in the running game.
    UIChestRoom* Reopen() {
        Manager()->CloseScene(SceneID::Gameplay);
        Manager()->OpenScene(SceneID::ChestRoom, {}, Orvo::SceneOpenType::Additive);
        EXPECT_TRUE(StepUntil([] { return IsOpen(SceneID::ChestRoom); }, 30));
        Step();  // Start binds the chests
        return Screen<UIChestRoom>(SceneID::ChestRoom);
    }
    // The two steps let the close take effect, so that a following Reopen does not take the old
    // room for the new one.
    void Leave() {
        Manager()->CloseScene(SceneID::ChestRoom);
        Step(2);
    }
    static void OwnEverySkin() {
        for (const Orvo::CharacterSkin& skin : Orvo::ShopManager::Instance()->CharacterSkins()) {
            Orvo::Profile::Instance()->AddCharacterSkin(skin.id);
        }
    }
    /// Taps the first closed chest; returns it.
    static ChestItemView* TapClosed(UIChestRoom& room) {
        // The chest returned is the one tapped, which is not proof that it opened: without keys it
        // stays closed and is still returned. Null means every chest was open already.
        for (const auto& chest : room.chestArray) {
            if (!chest->opened) {
                Tap(chest->GetGameObject());
                return chest.Get();
            }
        }
        return nullptr;
    }
    /// Taps the video offer with `outcome` scripted.
    void WatchForKeys(UIChestRoom& room, Orvo::RewardedVideoState outcome) {
        // The outcome is scripted before the tap because the tap is what asks for the video.
        ads->outcome = outcome;
        Tap(room.watchAdsGroup->Find("GetKeys"));
        Seconds(0.5f);
    }
    /// Opens the visit's chests in order (videos watched when the keys run out); returns the
    /// place (1-based) of every chest that held the best reward.
    std::vector<int> OpenAll(UIChestRoom& room) {
        // With three keys and nine chests, the videos come before the fourth and the seventh
        // chest.
        std::vector<int> best;
        for (int c = 1; c <= UIChestRoom::CHEST_COUNT; ++c) {
            if (room.keyAmount == 0) {
                WatchForKeys(room, Orvo::RewardedVideoState::Watched);
            }
            const ChestItemView* chest = TapClosed(room);
            // A skin is recognised by its picture and a coin reward by its text. The two cannot be
            // confused with ordinary chests: those pay 10 to 50 coins, while the best reward is
            // 150 or 200, or has a coin amount of 0 when it is a skin.
            if (chest && Shown(chest->skinImage->GetGameObject())) {
                best.push_back(c);
            } else if (chest && chest->prizeText->GetText() == Coins(room.rewardItem.diamond)) {
                best.push_back(c);
            }
        }
        return best;
    }
};

TEST_F(ChestRoomTest, WithEverySkinOwnedTheBestRewardIs200CoinsOnEveryLevel) {
    StartRun(1);
    OwnEverySkin();
    // The list includes levels that would otherwise give a skin or 150 coins, so owning every skin
    // has to override the whole table.
    for (const int level : {1, 10, 16, 22, 28, 34, 40, 46, 52, 58, 61}) {
        SCOPED_TRACE(level);
        // The level has to be in place before the room opens, because the reward is chosen at its
        // start.
        Orvo::Profile::Instance()->SetLevel(level);
        UIChestRoom* room = Reopen();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->rewardItem, (RewardItem{200, ""}));
        EXPECT_EQ(room->randomSkin, nullptr);
        EXPECT_TRUE(Shown(room->bestCoin.Get()));
        EXPECT_FALSE(Shown(room->bestSkin->GetGameObject()));
        EXPECT_EQ(room->prizeText->GetText(), Coins(200));
        Leave();
    }
}

TEST_F(ChestRoomTest, TheBestRewardFollowsTheLevelTable) {
    StartRun(1);
    struct Case {
        int level;
        bool skin;
        int coins;
    };
    // A skin case has 0 coins, since a reward is either a skin or an amount. Level 9 stands for
    // levels without an entry of their own and gets 200 coins.
    for (const Case c :
         {Case{10, true, 0}, Case{16, false, 150}, Case{22, true, 0}, Case{28, false, 150},
          Case{34, false, 200}, Case{40, true, 0}, Case{46, false, 150}, Case{52, false, 200},
          Case{58, true, 0}, Case{9, false, 200}}) {
        SCOPED_TRACE(c.level);
        Orvo::Profile::Instance()->SetLevel(c.level);
        UIChestRoom* room = Reopen();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->rewardItem.diamond, c.coins);
        EXPECT_EQ(room->rewardItem.IsSkin(), c.skin);
        EXPECT_EQ(room->randomSkin != nullptr, c.skin);
        EXPECT_EQ(Shown(room->bestSkin->GetGameObject()), c.skin);
        EXPECT_EQ(Shown(room->bestCoin.Get()), !c.skin);
        if (c.skin) {
            EXPECT_EQ(room->rewardItem.skinId, room->randomSkin->id);
            EXPECT_FALSE(Orvo::Profile::Instance()->CharacterSkinOwned(room->rewardItem.skinId));
            // One line makes two checks: on level ten the skin must not be Glitter, and on the
            // other skin levels the id must not be empty.
            EXPECT_NE(room->rewardItem.skinId, c.level == 10 ? "Glitter" : "");
        } else {
            EXPECT_EQ(room->prizeText->GetText(), Coins(c.coins));
        }
        // The counters are chest places, and keys come in threes. Places 7 to 9 are reached only
        // after a second video and 4 to 6 after the first, while place 3 needs none. Both settings
        // of special1ads are accepted, each with its own range.
        EXPECT_GE(room->openCountToSpecial2, 7);
        EXPECT_LE(room->openCountToSpecial2, 9);
        if (room->special1ads) {
            EXPECT_GE(room->openCountToSpecial1, 4);
            EXPECT_LE(room->openCountToSpecial1, 6);
        } else {
            EXPECT_EQ(room->openCountToSpecial1, 3);
        }
        Leave();
    }
}

TEST_F(ChestRoomTest, OnLevelTenNeitherGlitterNorTheDrawnSkinIsGiven) {
    // With one skin left the draw picks it, and level ten excludes it (and Glitter) again.
    for (const char* left : {"Glitter", "Rope"}) {
        SCOPED_TRACE(left);
        StartRun(10);
        for (const Orvo::CharacterSkin& skin : Orvo::ShopManager::Instance()->CharacterSkins()) {
            if (skin.id != left) {
                Orvo::Profile::Instance()->AddCharacterSkin(skin.id);
            }
        }
        UIChestRoom* room = Reopen();
        ASSERT_NE(room, nullptr);
        // With no skin left to give, the level falls back to the same 200 coins as when every skin
        // is owned.
        EXPECT_EQ(room->rewardItem, (RewardItem{200, ""}));
        NewLaunch();
    }
}

TEST_F(ChestRoomTest, OnLevel16TheSixthChestHolds150CoinsWithTheHighlightAndNoOtherDoes) {
    UIChestRoom* room = Open(16);
    ASSERT_NE(room, nullptr);
    // The room has already drawn its own values, so these replace them before any chest is opened.
    // Six lies outside the usual 7 to 9, which shows that the counter alone fixes the place.
    room->special1ads = false;
    room->openCountToSpecial2 = 6;
    const int coinsBefore = Orvo::Profile::Instance()->CoinAmount();
    int paid = 0;
    for (int c = 1; c <= 6; ++c) {
        SCOPED_TRACE(c);
        // The three keys are gone after the third chest, so one video is watched before the
        // fourth.
        if (room->keyAmount == 0) {
            WatchForKeys(*room, Orvo::RewardedVideoState::Watched);
        }
        ChestItemView* chest = TapClosed(*room);
        ASSERT_NE(chest, nullptr);
        EXPECT_TRUE(chest->opened);
        EXPECT_TRUE(Shown(chest->OpenedGO.Get()));
        EXPECT_FALSE(Shown(chest->DefaultGO.Get()));
        EXPECT_FALSE(Shown(chest->skinImage->GetGameObject()));
        const int coins = std::stoi(chest->prizeText->GetText());
        // The texts are added up so that the last check can compare what the chests promised with
        // what the profile received, the best reward included.
        paid += coins;
        if (c == 6) {
            EXPECT_EQ(coins, 150);
            EXPECT_TRUE(Shown(chest->bestGroup.Get()));
        } else {
            EXPECT_TRUE(coins >= 10 && coins <= 50 && coins % 10 == 0) << coins;
            EXPECT_FALSE(Shown(chest->bestGroup.Get()));
        }
    }
    EXPECT_EQ(Orvo::Profile::Instance()->CoinAmount(), coinsBefore + paid);
}

TEST_F(ChestRoomTest, WithSpecial1AdsAndCounterFourTheFourthChestHoldsTheSkinAfterOneVideo) {
    UIChestRoom* room = Open(22);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->rewardItem.IsSkin());
    const std::string skin = room->rewardItem.skinId;
    // On a skin level the first counter is the one that places the reward. With the value 4 it
    // lies just beyond the three keys, so one video is needed to reach it.
    room->special1ads = true;
    room->openCountToSpecial1 = 4;
    for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(Shown(TapClosed(*room)->skinImage->GetGameObject()));
    }
    // The skin must not be given early: three chests are open and the profile still lacks it.
    EXPECT_FALSE(Orvo::Profile::Instance()->CharacterSkinOwned(skin));
    EXPECT_TRUE(Shown(room->watchAdsGroup.Get()));
    WatchForKeys(*room, Orvo::RewardedVideoState::Watched);
    ChestItemView* fourth = TapClosed(*room);
    EXPECT_TRUE(Shown(fourth->skinImage->GetGameObject()));
    EXPECT_EQ(fourth->prizeText->GetText(), Orvo::Localization::Instance()->Get("new_piping_bag"));
    EXPECT_TRUE(Shown(fourth->bestGroup.Get()));
    EXPECT_TRUE(Orvo::Profile::Instance()->CharacterSkinOwned(skin));
    // The won skin is also put on at once, without a visit to the shop.
    EXPECT_EQ(Orvo::Profile::Instance()->CharacterSkinName(), skin);
    const auto* confetti =
        room->confetti ? room->confetti->GetComponentInChildren<Engine::ParticleSystem>() : nullptr;
    ASSERT_NE(confetti, nullptr);
    EXPECT_TRUE(confetti->IsPlaying());
    const std::vector<std::string> places = AskedPlaces();
    // The opening of the fourth chest takes one video request in total; a second one would mean
    // the tap on the chest asked again.
    EXPECT_EQ(std::count(places.begin(), places.end(), "get_key"), 1);
}

TEST_F(ChestRoomTest, WithCounterNineTheBestRewardIsTheLastChestAndEachVideoHasItsName) {
    UIChestRoom* room = Open(16);
    ASSERT_NE(room, nullptr);
    room->special1ads = false;
    room->openCountToSpecial2 = 9;
    // Nine is the last place, so the visit goes through all chests and needs both videos, 3 + 3 +
    // 3 keys.
    EXPECT_EQ(OpenAll(*room), (std::vector<int>{9}));
    std::vector<std::string> videos;
    for (const std::string& name : Events()) {
        if (name.starts_with("chest_room_watch_video")) {
            videos.push_back(name);
        }
    }
    // The second video of a visit is logged under a different name, and the order shows that the
    // plain name comes first.
    EXPECT_EQ(videos,
              (std::vector<std::string>{"chest_room_watch_video", "chest_room_watch_video_again"}));
    // With no chest left there is nothing to buy keys for, so the way out replaces both the keys
    // and the video offer.
    EXPECT_TRUE(Shown(room->closeGroup.Get()));
    EXPECT_FALSE(Shown(room->keyGroup.Get()));
    EXPECT_FALSE(Shown(room->watchAdsGroup.Get()));
    Tap(room->closeGroup->Find("Continue"));
    Seconds(1);
    EXPECT_FALSE(IsOpen(SceneID::ChestRoom));
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
}

TEST_F(ChestRoomTest, FiveKeysGiveThreeInTheRoomAndTapsWithoutKeysOrOnOpenChestsDoNothing) {
    UIChestRoom* room = Open(5, 5);
    ASSERT_NE(room, nullptr);
    // The room takes at most three of the five keys. The profile reads 2 after the first chest, so
    // the two extra keys are not kept for a later visit.
    EXPECT_EQ(room->keyAmount, 3);
    const auto keysShown = [room] {
        return std::count_if(room->keyArray.begin(), room->keyArray.end(),
                             [](const auto& key) { return Shown(key.Get()); });
    };
    EXPECT_EQ(keysShown(), 3);
    ChestItemView* first = TapClosed(*room);
    EXPECT_EQ(Orvo::Profile::Instance()->KeyAmount(), 2);
    EXPECT_EQ(keysShown(), 2);
    const int coins = Orvo::Profile::Instance()->CoinAmount();
    // A tap on an open chest must not cost a key or count as another opening.
    Tap(first->GetGameObject());  // already open
    EXPECT_EQ(room->openCount, 1);
    EXPECT_EQ(room->keyAmount, 2);
    TapClosed(*room);
    TapClosed(*room);
    EXPECT_EQ(Orvo::Profile::Instance()->KeyAmount(), 0);
    EXPECT_TRUE(Shown(room->watchAdsGroup.Get()));
    EXPECT_FALSE(Shown(room->keyGroup.Get()));
    const int afterThree = Orvo::Profile::Instance()->CoinAmount();
    EXPECT_GT(afterThree, coins);
    // The helper returns the chest it tapped, and here that chest has to be unchanged: still
    // closed, nothing paid, nothing counted.
    ChestItemView* closed = TapClosed(*room);  // no keys left
    EXPECT_FALSE(closed->opened);
    EXPECT_TRUE(Shown(closed->DefaultGO.Get()));
    EXPECT_EQ(room->openCount, 3);
    EXPECT_EQ(Orvo::Profile::Instance()->CoinAmount(), afterThree);
    // A video not watched gives nothing; the profile never gets the video's keys.
    WatchForKeys(*room, Orvo::RewardedVideoState::NotReady);
    EXPECT_EQ(room->keyAmount, 0);
    // Keys from a video live only in the room. The profile stays at 0, so they cannot be carried
    // into another visit.
    WatchForKeys(*room, Orvo::RewardedVideoState::Watched);
    EXPECT_EQ(room->keyAmount, 3);
    EXPECT_EQ(Orvo::Profile::Instance()->KeyAmount(), 0);
}

TEST_F(ChestRoomTest, TheBackKeyLeavesOnlyOnceTheKeysAreSpent) {
    UIChestRoom* room = Open(5);
    ASSERT_NE(room, nullptr);
    // A step runs while the key is down so that the game sees the press, and the second afterwards
    // leaves time for a change of scene.
    const auto pressBack = [this] {
        Engine::Input::PressKey(Engine::Key::Back);
        Step();
        Engine::Input::ReleaseKey(Engine::Key::Back);
        Seconds(1);
    };
    pressBack();
    EXPECT_TRUE(IsOpen(SceneID::ChestRoom)) << "keys left: the chests come first";
    // Spending the keys is what brings up the video offer, and from then on the back key may
    // leave.
    for (int i = 0; i < UIChestRoom::KEYS_PER_VISIT; ++i) {
        TapClosed(*room);
    }
    ASSERT_TRUE(Shown(room->watchAdsGroup.Get()));
    pressBack();
    EXPECT_FALSE(IsOpen(SceneID::ChestRoom));
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
}

TEST_F(ChestRoomTest, TheWaveRunsUntilTheFirstChestOpensAndLeavesEveryChestAtItsSize) {
    UIChestRoom* room = Open(5);
    ASSERT_NE(room, nullptr);
    // The first chest is caught in mid-swell, and it is also the one TapClosed picks, so the wave
    // is stopped at its least convenient moment.
    Seconds(1.05f);  // the pause, then the first chest swells
    EXPECT_GT(room->chestArray[0]->GetTransform()->localScale.x, 1.01f);
    TapClosed(*room);
    EXPECT_FALSE(room->mySequence.IsActive());
    Seconds(2);
    // Stopping the wave must not freeze a chest at a size between two steps; each has to return to
    // exactly 1.
    for (const auto& chest : room->chestArray) {
        EXPECT_EQ(chest->GetTransform()->localScale, glm::vec3(1));
    }
}

TEST_F(ChestRoomTest, FailedSetUpStepsAreLoggedByNameAndTheRoomStillOpens) {
    // A room without its layout: placing the best reward and the controls fail.
    Engine::SceneRuntime::RegisterSceneBuilder("ChestRoom", [](Engine::Scene&) {
        // The bare component has none of the references that a real layout fills in, so only the
        // steps that use them can fail.
        Engine::CreateGameObject("Bare")->AddComponent<UIChestRoom>()->aliveAfterClose = false;
    });
    Engine::LogCapture log;
    UIChestRoom* room = Open(5);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(Logged("chest_room_start"));
    EXPECT_FALSE(Logged("exception_1"));
    EXPECT_FALSE(Logged("exception_2"));
    // Step four is logged although step three failed before it, so one failure does not stop the
    // steps that follow.
    EXPECT_TRUE(Logged("exception_3"));
    EXPECT_TRUE(Logged("exception_4"));
    EXPECT_TRUE(log.Contains("exception_3"));
    // Called directly because this room has no button to tap.
    room->GetKey();  // no offer up: no video
    EXPECT_TRUE(AskedPlaces().empty());
}

TEST_F(ChestRoomTest, WithoutACatalogueTheBestRewardIs200CoinsAndStepTwoIsLogged) {
    // The file has to go before the run starts, or the catalogue would already be loaded.
    std::filesystem::remove(assets / "ShopData.json");
    UIChestRoom* room = Open(22);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(Logged("exception_2"));
    // Level 22 normally gives a skin. Without skins to draw from, the room falls back to coins and
    // can still place them, so step three succeeds.
    EXPECT_FALSE(Logged("exception_3"));
    EXPECT_EQ(room->rewardItem, (RewardItem{200, ""}));
    EXPECT_EQ(room->prizeText->GetText(), Coins(200));
}

/// The real result screen over the level leads to the room; what is won there is saved.
class ChestRoomVisitTest : public ChestRoomTest {
protected:
    // The constructor runs before the test body, so the real screens are registered by the time
    // the run starts.
    ChestRoomVisitTest() { Orvo::RegisterScreenBuilders(false); }
};

TEST_F(ChestRoomVisitTest, ThreeKeysAfterTheResultLeadToTheRoomAndItsWinningsSurviveARestart) {
    StartRun(22, 3);
    Seconds(1);
    Manager()->CloseScene(SceneID::Home);  // as a won level leaves it: only the result is up
    Seconds(0.5f);
    Manager()->OpenScene(SceneID::Result, true);
    ASSERT_TRUE(StepUntil([] { return IsOpen(SceneID::Result); }, 60));
    Seconds(0.5f);
    auto* result = Screen<Orvo::UIResult>(SceneID::Result);
    ASSERT_NE(result, nullptr);
    Tap(result->nextButton->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return IsOpen(SceneID::ChestRoom); }, 60));
    EXPECT_FALSE(IsOpen(SceneID::Gameplay));
    Step();
    UIChestRoom* room = Screen<UIChestRoom>(SceneID::ChestRoom);
    ASSERT_TRUE(room->rewardItem.IsSkin());
    const std::string skin = room->rewardItem.skinId;
    // The reward is put in the third chest, so the three keys are enough and no video is involved.
    room->special1ads = true;
    room->openCountToSpecial1 = 3;
    const int coins = Orvo::Profile::Instance()->CoinAmount();
    int paid = 0;
    for (int c = 0; c < 2; ++c) {
        // The first two chests pay coins and the third the skin, so the sum of these two is the
        // whole gain in coins.
        paid += std::stoi(TapClosed(*room)->prizeText->GetText());
    }
    EXPECT_TRUE(Shown(TapClosed(*room)->skinImage->GetGameObject()));
    Tap(room->watchAdsGroup->Find("NoThanks"));
    ASSERT_TRUE(StepUntil([] { return IsOpen(SceneID::Gameplay); }, 120));
    // Without these steps the restart below would read a file that lacks the last winnings.
    Step(2);  // the profile's step writes the file

    NewLaunch();
    // No key amount is passed here, so the 0 keys checked below come from the saved profile.
    StartRuntime(22);
    Orvo::Profile* profile = Orvo::Profile::Instance();
    EXPECT_EQ(profile->CoinAmount(), coins + paid);
    EXPECT_TRUE(profile->CharacterSkinOwned(skin));
    EXPECT_EQ(profile->CharacterSkinName(), skin);
    EXPECT_EQ(profile->KeyAmount(), 0);
}

TEST_F(ChestRoomTest, ChestCoinsAtTheTopOfTheCoinRangeStopThere) {
    constexpr int TOP = std::numeric_limits<int>::max();
    UIChestRoom* room = Open(5, 3);
    ASSERT_NE(room, nullptr);
    Orvo::Profile::Instance()->SetCoinAmount(TOP - 5);
    // The smallest prize is 10 coins and only 5 fit, so the first chest already reaches the limit
    // and the next two are added on top of it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(TapClosed(*room), nullptr);
    }
    EXPECT_EQ(Orvo::Profile::Instance()->CoinAmount(), TOP);
}

}  // namespace
}  // namespace RewardTests
