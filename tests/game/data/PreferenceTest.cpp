/*
 * Checks that the player's options and statistics start from their defaults, reach the settings
 * store as soon as a setter runs, and come back in a new run. The tests work on two singletons and
 * the fixture's settings store. Restart destroys the singletons and reopens the store on the same
 * path, so what is read afterwards has to come from the file.
 */
#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "game/data/Config.h"
#include "game/data/Preference.h"
#include "game/data/Statistics.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Orvo::Preference;
using Orvo::Statistics;

class PreferenceTest : public TestSupport::DataFixture {
protected:
    /// Starts a new run over the same settings file.
    void Restart() {
        for (Engine::Component* c : {static_cast<Engine::Component*>(Preference::Instance()),
                                     static_cast<Engine::Component*>(Statistics::Instance())}) {
            Engine::Destroy(c->GetGameObject());
        }
        // The destroyed components get their frame while the old store still exists.
        Step();
        // Reset first: a plain assignment would build the new store on the same path while the old
        // one was still alive.
        settings.reset();
        settings = std::make_unique<Engine::SettingsStore>(folder / "settings.json");
        NewRun();
    }
};

TEST_F(PreferenceTest, FirstRunDefaults) {
    const Preference* preference = Preference::Instance();
    EXPECT_TRUE(preference->SfxOn());
    EXPECT_TRUE(preference->VibrationOn());
    EXPECT_FALSE(preference->MusicOn());  // the remote default, off until fetched
    const Statistics* statistics = Statistics::Instance();
    EXPECT_FALSE(statistics->RatingRequestShown());
    EXPECT_EQ(statistics->PlayCount(), 0);
    EXPECT_EQ(statistics->KeyCount(), 0);
    // Reading the default must leave no key behind, because a stored key stops the option from
    // following the remote default.
    EXPECT_FALSE(settings->HasKey(Preference::OPTION_MUSIC));
}

TEST_F(PreferenceTest, SettersWriteTheirKeysAtOnceAndANewRunReadsThemBack) {
    Preference* preference = Preference::Instance();
    preference->SetVibrationOn(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(settings->GetInt("OPTION_VIBRATION", -1), 0);
    preference->SetSfxOn(false);
    preference->SetMusicOn(true);
    Statistics* statistics = Statistics::Instance();
    for (int i = 0; i < 5; ++i) {  // three wins and two losses
        statistics->SetPlayCount(statistics->PlayCount() + 1);
    }
    statistics->SetKeyCount(-4);
    statistics->SetRatingRequestShown(true);
    EXPECT_EQ(settings->GetInt("PlayCount"), 5);
    EXPECT_EQ(settings->GetInt("RatingRequestShown"), 1);

    Restart();
    preference = Preference::Instance();
    EXPECT_FALSE(preference->VibrationOn());
    EXPECT_FALSE(preference->SfxOn());
    EXPECT_TRUE(preference->MusicOn());
    statistics = Statistics::Instance();
    EXPECT_EQ(statistics->PlayCount(), 5);
    EXPECT_EQ(statistics->KeyCount(), -4);
    EXPECT_TRUE(statistics->RatingRequestShown());
}

TEST_F(PreferenceTest, StoredValuesAboveZeroReadAsOn) {
    const std::pair<int, bool> cases[] = {{1, true}, {7, true}, {0, false}, {-1, false}};
    for (const auto& [stored, on] : cases) {
        // Written past the setters, so that values such as 7 and -1 reach the code that reads
        // them.
        settings->SetInt("OPTION_SFX", stored);
        settings->SetInt("OPTION_MUSIC", stored);
        settings->SetInt("OPTION_VIBRATION", stored);
        settings->SetInt("RatingRequestShown", stored);
        Restart();
        EXPECT_EQ(Preference::Instance()->SfxOn(), on) << stored;
        EXPECT_EQ(Preference::Instance()->MusicOn(), on) << stored;
        EXPECT_EQ(Preference::Instance()->VibrationOn(), on) << stored;
        EXPECT_EQ(Statistics::Instance()->RatingRequestShown(), on) << stored;
    }
}

TEST_F(PreferenceTest, MusicFollowsTheRemoteDefaultOnlyWithoutAStoredKey) {
    Preference* preference = Preference::Instance();
    Orvo::Config::Instance()->SetDefaultMusic(true);
    preference->SetMusicToDefault();
    EXPECT_TRUE(preference->MusicOn());
    EXPECT_FALSE(settings->HasKey("OPTION_MUSIC"));
    // The presence of the key decides, not its value: a stored 0 wins over the remote true set
    // above.
    settings->SetInt("OPTION_MUSIC", 0);
    preference->SetMusicToDefault();
    EXPECT_FALSE(preference->MusicOn());
}

}  // namespace
