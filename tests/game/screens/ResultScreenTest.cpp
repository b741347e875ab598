/*
 * Checks the result screen over a real level: its texts and buttons for a win and a loss, where
 * its next step leads, and the row of six rounds. The fixture loads the level, closes the home
 * screen that came with it and keeps a reference to the level, so a test can tell whether it was
 * rebuilt. OpenResult passes the outcome as the scene's data. The next step depends on the
 * profile: three keys lead to the chest room, otherwise the level loads again behind a cover.
 * Tests that loop must restore the starting state between rounds.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/Profile.h"
#include "game/navigation/LoadingShield.h"
#include "game/rewards/UIChestRoom.h"
#include "game/screens/RoundRow.h"
#include "game/screens/UIResult.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;

class ResultScreenTest : public ScreenFixture {
protected:
    // The result lies over the real level (rebuilt, not reused, when reloaded); the home
    // screen its start opened is closed again.
    ResultScreenTest() {
        OpenLevel();
        manager->CloseScene(SceneID::Home);
        // Waits for the home screen's closing to finish, so that no scene change is pending when a
        // test opens the result.
        Settle();
        level = manager->GetLoadedScene(SceneID::Gameplay);
        // An EXPECT, because googletest's fatal assertions cannot be used directly in a
        // constructor.
        EXPECT_TRUE(level);
    }

    Orvo::UIResult* OpenResult(bool won) {
        // The outcome travels as untyped scene data and reaches the screen's Init as a std::any.
        manager->OpenScene(SceneID::Result, won);
        StepSeconds(0.5f);
        return Screen<Orvo::UIResult>(SceneID::Result);
    }
    static bool Shown(const Engine::Component* c) { return c->GetGameObject()->activeSelf(); }

    // Turns false once the scene is destroyed, even if a new one of the same kind takes its place;
    // a plain pointer could not show that.
    Engine::Ref<Orvo::SceneBase> level;
};

TEST_F(ResultScreenTest, ShowsTheOutcome) {
    Orvo::UIResult* result = OpenResult(true);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->resultText->GetText(), "LEVEL COMPLETE!");
    EXPECT_EQ(result->nextLevelText->GetText(), "Next level");
    EXPECT_TRUE(Shown(result->nextButton.Get()));
    EXPECT_FALSE(Shown(result->restartButton.Get()));
    EXPECT_FALSE(Shown(result->fill.Get()));
    EXPECT_FALSE(result->loadingGO->activeSelf());
    EXPECT_EQ(result->canvasGroup->alpha, 1.0f);

    // Taken while the win is showing, because the Init below lays the same open screen out again
    // as a loss.
    const float wonHeight = result->card->sizeDelta.y;
    result->Init(std::any{});  // no data counts as a loss
    // No empty band where a win's stars stand: the card is shorter and still holds the rounds.
    EXPECT_EQ(result->card->sizeDelta.y, wonHeight - Orvo::UIResult::STARS_BAND);
    glm::vec2 card[4], rounds[4];
    Step();
    result->card->GetScreenCorners(card);
    result->rounds->GetComponent<Engine::RectTransform>()->GetScreenCorners(rounds);
    // Corners 0 and 2 are opposite each other, with corner 0 at the smaller y, so these two checks
    // bound the rounds on both sides.
    EXPECT_GE(rounds[0].y, card[0].y);
    EXPECT_LE(rounds[2].y, card[2].y);
    EXPECT_EQ(result->resultText->GetText(), "Oops!");
    EXPECT_EQ(result->nextLevelText->GetText(), "Replay");
    EXPECT_FALSE(Shown(result->nextButton.Get()));
    EXPECT_TRUE(Shown(result->restartButton.Get()));
    EXPECT_TRUE(Shown(result->fill.Get()));
}

TEST_F(ResultScreenTest, WithoutABoxDueTheNextLevelLoadsBehindACover) {
    for (bool won : {true, false}) {
        Orvo::UIResult* result = OpenResult(won);
        result->Next();
        // Right after the call the old level is still there; the exchange takes place in the
        // frames that follow.
        EXPECT_TRUE(IsOpen(SceneID::Gameplay)) << won;
        StepSeconds(1.0f);  // the next level loads behind its cover
        EXPECT_FALSE(IsOpen(SceneID::Result)) << won;
    }
}

TEST_F(ResultScreenTest, ThreeKeysLeadToTheChestRoomAfterAWinOrALoss) {
    for (bool won : {true, false}) {
        // Set in each round and before the screen opens, so the second round does not depend on
        // what the chest room left of the keys.
        Orvo::Profile::Instance()->SetKeyAmount(3);
        Orvo::UIResult* result = OpenResult(won);
        Engine::LogCapture log;
        result->Next();
        StepSeconds(0.5f);
        EXPECT_FALSE(IsOpen(SceneID::Result)) << won;
        // Unlike the ordinary path, this one closes the level too.
        EXPECT_FALSE(IsOpen(SceneID::Gameplay)) << won;
        EXPECT_TRUE(IsOpen(SceneID::ChestRoom)) << won;
        EXPECT_NE(Screen<Orvo::UIChestRoom>(SceneID::ChestRoom), nullptr) << won;
        manager->CloseScene(SceneID::ChestRoom);
        // Brings back what the constructor set up, a level without the home screen, for the second
        // round.
        OpenLevel();
        manager->CloseScene(SceneID::Home);
        Settle();
    }
}

TEST_F(ResultScreenTest, OtherwiseTheNextLevelLoadsBehindACoverAndASecondTapDoesNothing) {
    Orvo::UIResult* result = OpenResult(false);
    // After a loss the restart button is the visible one. The tap runs two frames, and the checks
    // below look at the screen while the change is still under way.
    Tap(result->restartButton->GetGameObject());
    EXPECT_FALSE(Shown(result->restartButton.Get()));
    EXPECT_TRUE(result->loadingGO->activeSelf());
    EXPECT_TRUE(Shown(result->nextLevelText.Get()));
    EXPECT_FALSE(Shown(result->resultText.Get()));
    EXPECT_TRUE(manager->popupShield->GetGameObject()->activeSelf());
    // Called directly, since the button is hidden by now and a tap could not reach it.
    result->Next();
    Step();
    EXPECT_TRUE(manager->loadingShield->GetGameObject()->activeSelf());
    EXPECT_TRUE(level);  // not reloaded before the cover is up
    StepSeconds(0.8f);
    EXPECT_FALSE(manager->popupShield->GetGameObject()->activeSelf());
    EXPECT_FALSE(IsOpen(SceneID::Result));
    // The reference is dead although a gameplay scene is open, which proves a rebuild rather than
    // a reuse.
    EXPECT_FALSE(level);  // the level was destroyed and built anew
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
}

TEST_F(ResultScreenTest, RoundsShowTheBoxCycleWithTheLevelJustPlayed) {
    // What each of the six items shows once its animation has ended.
    enum class Shown { Plain, WonBefore, Won, Lost, Next };
    struct Case {
        int profileLevel;  // after the level: a win has already moved it on
        bool won;
        Shown items[Orvo::RoundRow::ROUNDS];
        const char* names[Orvo::RoundRow::ROUNDS];
    };
    // The level just played is the profile level, less one after a win. Its place is (played - 1)
    // % 6, and the row starts at played minus that place. Level 4 won: played 3, place 2, names
    // from 1. Level 7 won: played 6, place 5, the last item, so no item is marked as next. Level 7
    // lost: played 7, place 0, so a new row begins and the names run on from 8. A loss marks no
    // next item either.
    const Case cases[] = {
        {4,
         true,
         {Shown::WonBefore, Shown::WonBefore, Shown::Won, Shown::Next, Shown::Plain, Shown::Plain},
         {"1", "2", "Win", "4", "5", "6"}},
        {3,
         false,
         {Shown::WonBefore, Shown::WonBefore, Shown::Lost, Shown::Plain, Shown::Plain,
          Shown::Plain},
         {"1", "2", "Fail", "4", "5", "6"}},
        {7,
         true,
         {Shown::WonBefore, Shown::WonBefore, Shown::WonBefore, Shown::WonBefore, Shown::WonBefore,
          Shown::Won},
         {"1", "2", "3", "4", "5", "Win"}},
        {7,
         false,
         {Shown::Lost, Shown::Plain, Shown::Plain, Shown::Plain, Shown::Plain, Shown::Plain},
         {"Fail", "8", "9", "10", "11", "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profileLevel << (c.won ? " won" : " lost"));
        Orvo::Profile::Instance()->SetLevel(c.profileLevel);
        Orvo::UIResult* result = OpenResult(c.won);
        // With the half second in OpenResult this makes two seconds, enough for the scales and
        // fills compared exactly below to reach their end values.
        StepSeconds(1.5f);
        const auto& items = result->rounds->items;
        // Fatal, because the loop uses the row's size to index the six expected entries.
        ASSERT_EQ(items.size(), static_cast<size_t>(Orvo::RoundRow::ROUNDS));
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            const Orvo::RoundItemView& item = *items[i];
            // Inside this test the local enum hides the fixture's helper function of the same
            // name.
            const Shown s = c.items[i];
            const bool framed = s != Shown::Plain;
            // The next item is framed but has no check mark, so the two flags differ for it alone.
            const bool checked = s == Shown::WonBefore || s == Shown::Won || s == Shown::Lost;
            EXPECT_EQ(item.nameText->GetText(), c.names[i]);
            EXPECT_EQ(item.frameRT->GetTransform()->localScale.x, framed ? 1.0f : 0.0f);
            EXPECT_EQ(item.checkRT->GetTransform()->localScale.x, checked ? 1.0f : 0.0f);
            // An item may come without a line. Where there is one, it is full only behind a won
            // round: in the first case, items 0 to 2.
            if (item.lineImage) {
                const bool full = s == Shown::WonBefore || s == Shown::Won;
                EXPECT_EQ(item.lineImage->fillAmount, full ? 1.0f : 0.0f);
            }
            if (!framed) {
                continue;  // folded away: what lies inside the frame does not show
            }
            const bool win = s == Shown::WonBefore || s == Shown::Won;
            EXPECT_EQ(item.checkOn->activeSelf(), win);
            EXPECT_EQ(item.winObject->activeSelf(), win);
            EXPECT_EQ(item.checkOff->activeSelf(), s == Shown::Lost);
            EXPECT_EQ(item.loseObject->activeSelf(), s == Shown::Lost);
            EXPECT_EQ(item.nextObject->GetGameObject()->activeSelf(), s == Shown::Next);
            if (s == Shown::Next) {
                EXPECT_EQ(item.nextObject->color, Engine::Color(1, 1, 1, 1));
            }
            // Just the round played now is enlarged; earlier wins and the next one keep their
            // normal size.
            const bool played = s == Shown::Won || s == Shown::Lost;
            EXPECT_FLOAT_EQ(item.nameText->GetTransform()->localScale.x, played ? 1.15f : 1.0f);
        }
        // Closed so that the next case opens a new result with its own profile level and outcome.
        manager->CloseScene(SceneID::Result);
        StepSeconds(0.3f);
    }
}

}  // namespace
}  // namespace ScreenTests
