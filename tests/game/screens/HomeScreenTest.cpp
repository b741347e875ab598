/*
 * Drives the home screen through real frames and checks what it shows and where its taps lead.
 * Each test first sets up the profile, configuration, coins or skins it needs and only then opens
 * the screen, because the buttons and prompts under test depend on that state at opening. One
 * helper opens the screen alone; the other loads the level beneath it, for tests that look at the
 * gameplay controller or its buttons. The table tests run several rounds in one game, so every
 * round closes the screen before the next opens it, while profile data and logged events carry
 * over.
 */
#include <gtest/gtest.h>

#include "game/data/Config.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/gameplay/GameplayScene.h"
#include "game/screens/ButtonPulse.h"
#include "game/screens/UIHome.h"
#include "game/tools/ShopManager.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;

class HomeScreenTest : public ScreenFixture {
protected:
    // Runs 42 frames (0.7 s at 60 per second) so the screen is up before a test looks at it. The
    // result is null if no home screen is registered.
    Orvo::UIHome* OpenHome() {
        manager->OpenScene(SceneID::Home);
        StepSeconds(0.7f);
        return Screen<Orvo::UIHome>(SceneID::Home);
    }
    /// The home screen as the game shows it: over the level, opened by the level's start.
    Orvo::UIHome* OpenHomeOverLevel() {
        // A fatal assertion inside OpenLevel leaves only that helper, so the lookup below still
        // runs and may return null.
        OpenLevel();
        return Screen<Orvo::UIHome>(SceneID::Home);
    }
};

TEST_F(HomeScreenTest, ATapAwayFromTheButtonsStartsTheLevelOnce) {
    Orvo::Profile::Instance()->SetLevel(7);
    Orvo::UIHome* home = OpenHomeOverLevel();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->levelText->GetText(), "LEVEL 7");
    EXPECT_TRUE(home->settingsGO->activeSelf());
    EXPECT_TRUE(manager->IsIdle());
    EXPECT_FALSE(Game()->Playing());
    EXPECT_EQ(Game()->BoxProgressAlpha(), 1.0f);

    // The point is near the middle of the 1080 x 1920 screen. TapAt runs just two frames, so the
    // checks that follow see the first moments of the closing, not its end.
    TapAt({540, 1000});
    EXPECT_TRUE(Game()->Playing());
    EXPECT_FALSE(home->active);
    EXPECT_FALSE(home->settingsGO->activeSelf());
    EXPECT_FALSE(Orvo::UIGlobal::Shared().showCoinInfo);
    Game()->SetKeyAmount(1);  // a key picked up since the start
    TapAt({540, 1000});       // the screen is fading out: no second start
    StepSeconds(0.5f);
    EXPECT_EQ(Game()->KeyAmount(), 1) << "a second start zeroes the level's keys";
    EXPECT_EQ(Game()->BoxProgressAlpha(), 0.0f) << "the start fades the box progress out";
    EXPECT_FALSE(IsOpen(SceneID::Home));
    EXPECT_FALSE(home->shopButton->interactable);  // made so by the out-animation
}

TEST_F(HomeScreenTest, ButtonsOpenTheirScreensWithoutStartingTheLevel) {
    // The coins must be there before the screen opens: with one skin and too little money the shop
    // button stays hidden and could not be tapped.
    AffordSkin();
    Orvo::UIHome* home = OpenHomeOverLevel();
    Tap(home->settingsGO.Get());
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOpen(SceneID::Settings));
    EXPECT_FALSE(Game()->Playing());
    EXPECT_EQ(Game()->BoxProgressAlpha(), 1.0f);
    // Settings lies over the home screen as a popup, so it has to be gone before the shop button
    // is tapped.
    manager->ClosePopup();
    StepSeconds(0.5f);

    Tap(home->shopButton->GetGameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(Game()->BoxProgressAlpha(), 0.0f);
    EXPECT_TRUE(IsOpen(SceneID::Shop));
    EXPECT_FALSE(IsOpen(SceneID::Home));
    EXPECT_FALSE(Game()->Playing());
}

TEST_F(HomeScreenTest, AWatchedSkipUnderTheHomeScreenRelabelsItsRibbon) {
    Orvo::Profile::Instance()->SetLevel(17);
    Orvo::GameplayScene::NoteResult(17, false);
    Orvo::UIHome* home = OpenHomeOverLevel();
    auto* level = runtime.FindObjectOfType<Orvo::GameplayScene>();
    ASSERT_TRUE(level->skipButton->GetGameObject()->activeInHierarchy());
    // The scripted ad client needs its outcome before the tap asks for the video.
    ads->outcome = Orvo::RewardedVideoState::Watched;
    Tap(level->skipButton->GetGameObject());
    Settle();
    StepSeconds(0.5f);
    ASSERT_EQ(Orvo::Profile::Instance()->Level(), 18);
    ASSERT_TRUE(IsOpen(SceneID::Home)) << "the home screen stays over the new level";
    const std::string ribbon = home->levelText->GetText();
    // Looking for the numbers alone leaves the ribbon's wording free; 17 must also be gone, not
    // just 18 present.
    EXPECT_NE(ribbon.find("18"), std::string::npos) << ribbon;
    EXPECT_EQ(ribbon.find("17"), std::string::npos) << ribbon;
}

TEST_F(HomeScreenTest, TheBackKeyAsksToQuit) {
    OpenHome();
    PressBack();
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOpen(SceneID::Exit));
    EXPECT_TRUE(IsOpen(SceneID::Home));
}

TEST_F(HomeScreenTest, TheRatingPromptOpensOnceAtTheConfiguredLevel) {
    // With the threshold at 3, level 4 stays without a prompt, so the level has to match exactly
    // rather than merely reach it. The last row shows that an earlier showing suppresses the
    // prompt even at level 3.
    const struct {
        int level;
        bool shownBefore;
        bool opens;
    } cases[] = {{3, false, true}, {4, false, false}, {3, true, false}};
    for (const auto& c : cases) {
        Orvo::Config::Instance()->SetGamesForRating(3);
        Orvo::Profile::Instance()->SetLevel(c.level);
        Orvo::Statistics::Instance()->SetRatingRequestShown(c.shownBefore);
        // Events pile up over the rounds, so the difference is compared: the second round starts
        // with one already logged and must add none.
        const size_t before = CountEvents("rate_show_dialog");
        OpenHome();
        StepSeconds(0.5f);
        EXPECT_EQ(IsOpen(SceneID::Rate), c.opens) << "level " << c.level;
        EXPECT_EQ(CountEvents("rate_show_dialog") - before, c.opens ? 1u : 0u);
        EXPECT_EQ(Orvo::Statistics::Instance()->RatingRequestShown(), c.opens || c.shownBefore);
        manager->ClosePopups();
        manager->CloseScene(SceneID::Home);
        StepSeconds(0.5f);
    }
}

// The next gift would be past the last level number: taking one there is the last, not one on
// every visit home.
TEST_F(HomeScreenTest, AtTheLastLevelATakenGiftIsNotOfferedAgain) {
    Orvo::Profile::Instance()->SetLevel(Orvo::Profile::MAX_LEVEL);
    Orvo::UIHome* home = OpenHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->giftButton->activeSelf());
    home->Gift();
    StepSeconds(2);
    manager->CloseScene(SceneID::Home);
    StepSeconds(1);
    // The button is judged on a new visit, and the screen is fetched again instead of reusing the
    // pointer from the closed one.
    home = OpenHome();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->giftButton->activeSelf());
}

TEST_F(HomeScreenTest, TheShopButtonShowsWhenThereIsSomethingToBuyOrToChange) {
    const std::vector<Orvo::CharacterSkin>& catalogue =
        Orvo::ShopManager::Instance()->CharacterSkins();
    // More than two skins are needed so that owning two still leaves one to unlock, which sets the
    // third row apart from the fourth.
    ASSERT_GT(catalogue.size(), 2u);
    const struct {
        bool affords;
        size_t skins;
        bool visible, badge;
    } cases[] = {
        {false, 1, false, false},
        {true, 1, true, true},
        {false, 2, true, false},
        {true, catalogue.size(), true, false},  // nothing left to unlock
    };
    // Owned skins are not reset between rounds, so the table must keep its skin counts from
    // falling: 1, 1, 2, then all.
    for (const auto& c : cases) {
        Orvo::Profile* profile = Orvo::Profile::Instance();
        // Holding exactly the price counts as being able to pay.
        profile->SetCoinAmount(c.affords ? profile->CharacterPrice() : 0);
        for (size_t i = 0; i < c.skins; ++i) {
            profile->AddCharacterSkin(catalogue[i].id);
        }
        Orvo::UIHome* home = OpenHome();
        EXPECT_EQ(home->shopButton->GetGameObject()->activeSelf(), c.visible) << c.skins;
        EXPECT_EQ(home->notification->activeSelf(), c.badge);
        EXPECT_EQ(home->shopButtonAnim->IsEnabled(), c.badge);
        manager->CloseScene(SceneID::Home);
        StepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace ScreenTests
