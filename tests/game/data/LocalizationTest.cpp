/*
 * Reads texts and numbers through Localization for several device languages, and follows the
 * language through changes, stored choices and later runs. Cases that need a fresh start call
 * NewRun, install a device with WithDevice and only then read a text, because that read already
 * depends on the language. Changes to the settings or the table file therefore come before it.
 */
#include <gtest/gtest.h>

#include "game/data/Localization.h"
#include "game/frame/EventManager.h"
#include "tests/game/data/LocalizationFixture.h"

namespace {

using Orvo::Language;
using Orvo::Localization;
using TestSupport::LocalizationTest;

TEST_F(LocalizationTest, TextsComeFromTheDeviceLanguageColumnWithoutFallback) {
    struct Case {
        const char* device;
        const char* key;
        const char* text;
    };
    // An empty cell stays empty instead of showing English, but a device language without a
    // column, such as Italian, gets the English one. The key "skip" has two rows: the second adds
    // the Russian text, and its empty English and Portuguese cells do not erase "Skip" and "Pular"
    // from the first. The row "short" ends after Vietnamese, so German has no text.
    const Case cases[] = {
        {"French", "play", "Jouer"},     {"French", "skip", ""},
        {"Italian", "play", "Play"},     {"Russian", "skip", "Propustit"},
        {"English", "skip", "Skip"},     {"Vietnamese", "short", "Ngan"},
        {"German", "short", ""},         {"English", "empty", ""},
        {"English", "missing", ""},      {"English", "quoted, key", "Say \"hi\""},
        {"Portuguese", "skip", "Pular"},
    };
    for (const Case& c : cases) {
        NewRun();
        Localization* localization = WithDevice(c.device);
        EXPECT_EQ(localization->Get(c.key), c.text) << c.device << " " << c.key;
        EXPECT_TRUE(localization->Initialized());
        Engine::Destroy(localization->GetGameObject());
        Step();
    }
}

TEST_F(LocalizationTest, NumbersAndPlaceholdersFollowTheLanguage) {
    struct Case {
        const char* device;
        int64_t number;
        const char* grouped;
        const char* level;  // "level_n" with 5
    };
    // The separator is itself a text of the table, under digit_group, and the minus sign is not
    // counted as a digit: -1234567 becomes -1,234,567. Russian has a separator but no level_n, so
    // its level text is empty.
    const Case cases[] = {
        {"English", 0, "0", "LEVEL 5"},
        {"English", 999, "999", "LEVEL 5"},
        {"English", 1250, "1,250", "LEVEL 5"},
        {"English", -1234567, "-1,234,567", "LEVEL 5"},
        {"Vietnamese", 1000000, "1.000.000", "MAN 5"},
        {"Russian", 12500, "12\u00a0500", ""},
        {"German", 12500, "12500", ""},  // no text: the digits alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        NewRun();
        Localization* localization = WithDevice(c.device);
        EXPECT_EQ(localization->FormatNumber(c.number), c.grouped);
        EXPECT_EQ(localization->Format("level_n", "5"), c.level);
        // A text without a placeholder comes back as it is and the argument is dropped.
        EXPECT_EQ(localization->Format("play", "5"), localization->Get("play"));
        Engine::Destroy(localization->GetGameObject());
        Step();
    }
}

TEST(ShownLanguageTest, ChineseJapaneseAndKoreanNeedTheirFontElseEnglishShows) {
    for (size_t i = 0; i < Orvo::LANGUAGE_COUNT; ++i) {
        const auto language = static_cast<Language>(i);
        EXPECT_EQ(Orvo::ShownLanguage(language, true), language);
        // The expected value relies on UsesCjkScript itself, so the two fixed checks after the
        // loop pin that function down.
        EXPECT_EQ(Orvo::ShownLanguage(language, false),
                  Orvo::UsesCjkScript(language) ? Language::English : language);
    }
    EXPECT_TRUE(Orvo::UsesCjkScript(Language::Japanese));
    EXPECT_FALSE(Orvo::UsesCjkScript(Language::Thai));
}

TEST_F(LocalizationTest, TheLastLanguageContainedInTheDeviceNameWins) {
    Localization* localization = WithDevice("English");
    localization->Get("play");
    // The order matters, because all cases run on one Localization and a name without a match
    // keeps what the case before it set: "arabic" leaves French from "GermanFrench".
    const std::pair<const char*, Language> cases[] = {
        {"ChineseSimplified", Language::ChineseSimplified},
        {"ChineseTraditional", Language::ChineseTraditional},
        {"Klingon", Language::ChineseTraditional},  // no match keeps the language
        {"GermanFrench", Language::French},
        {"arabic", Language::French},  // case matters
        {"Arabic", Language::Arabic},
    };
    for (const auto& [device, language] : cases) {
        localization->ChangeLanguage(device);
        EXPECT_EQ(localization->CurrentLanguage(), language) << device;
    }
    EXPECT_EQ(settings->GetInt(Localization::LANGUAGE_KEY, -1), static_cast<int>(Language::Arabic));
}

TEST_F(LocalizationTest, APlayersChoiceWinsOverTheDeviceLanguageOnLaterRuns) {
    struct Case {
        const char* name;
        bool choose;
        const char* nextDevice;
        const char* text;  // of "play" on the next run
    };
    const Case cases[] = {
        {"no choice follows the device", false, "Russian", "Igrat"},
        {"the choice outlives a device change", true, "Russian", "Spielen"},
        {"the choice holds for an unknown device", true, "Italian", "Spielen"},
    };
    for (const Case& c : cases) {
        // Clears the choice saved by the previous case, which would otherwise win over the French
        // device.
        settings->DeleteAll();
        NewRun();
        Localization* localization = WithDevice("French");
        EXPECT_EQ(localization->Get("play"), "Jouer") << c.name;
        if (c.choose) {
            localization->ChooseLanguage(Language::German);
            EXPECT_EQ(localization->Get("play"), "Spielen") << c.name;
            EXPECT_EQ(Orvo::EventManager::Instance()->QueuedCount(), 1u) << c.name;
        }
        ASSERT_TRUE(settings->Save());
        // The next run reads the same file into a new store.
        settings.reset();
        NewRun();
        // The new store has to be open before the next text is read, or the saved choice could not
        // be found.
        settings = std::make_unique<Engine::SettingsStore>(folder / "settings.json");
        // Without a choice, French from the first run is not kept. With one, even Italian, which
        // alone would show "Play", gives the German text.
        EXPECT_EQ(WithDevice(c.nextDevice)->Get("play"), c.text) << c.name;
    }
}

// The chosen flag is set but 99 names no language, so the choice is passed over and the device
// decides.
TEST_F(LocalizationTest, AStoredChoiceOfNoLanguageFollowsTheDevice) {
    settings->SetInt(Localization::LANGUAGE_CHOSEN_KEY, 1);
    settings->SetInt(Localization::LANGUAGE_KEY, 99);
    EXPECT_EQ(WithDevice("Vietnamese")->Get("play"), "Choi");
}

TEST_F(LocalizationTest, SuggestionsMatchIgnoringCase) {
    EXPECT_TRUE(Localization::GetSuggest("play").empty());  // nothing loaded yet
    WithDevice("English")->Get("play");
    // Part of a key is enough for a match, and the row needs no texts: "Play Again" is a key
    // alone.
    EXPECT_EQ(Localization::GetSuggest("AGAIN"), std::vector<std::string>{"Play Again"});
    EXPECT_TRUE(Localization::GetSuggest("xyz").empty());
}

TEST_F(LocalizationTest, AMissingTableGivesEmptyTexts) {
    // Has to happen before the first read, since the fixture has already written the table.
    std::filesystem::remove(folder / "Localization.csv");
    Localization* localization = WithDevice("English");
    EXPECT_EQ(localization->Get("play"), "");
    EXPECT_TRUE(localization->Initialized());
}

}  // namespace
