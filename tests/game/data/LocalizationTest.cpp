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

TEST_F(LocalizationTest, TheLastLanguageContainedInTheDeviceNameWins) {
    Localization* localization = WithDevice("English");
    localization->Get("play");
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
        settings = std::make_unique<Engine::SettingsStore>(folder / "settings.json");
        EXPECT_EQ(WithDevice(c.nextDevice)->Get("play"), c.text) << c.name;
    }
}

TEST_F(LocalizationTest, AStoredChoiceOfNoLanguageFollowsTheDevice) {
    settings->SetInt(Localization::LANGUAGE_CHOSEN_KEY, 1);
    settings->SetInt(Localization::LANGUAGE_KEY, 99);
    EXPECT_EQ(WithDevice("Vietnamese")->Get("play"), "Choi");
}

TEST_F(LocalizationTest, SuggestionsMatchIgnoringCase) {
    EXPECT_TRUE(Localization::GetSuggest("play").empty());  // nothing loaded yet
    WithDevice("English")->Get("play");
    EXPECT_EQ(Localization::GetSuggest("AGAIN"), std::vector<std::string>{"Play Again"});
    EXPECT_TRUE(Localization::GetSuggest("xyz").empty());
}

TEST_F(LocalizationTest, AMissingTableGivesEmptyTexts) {
    std::filesystem::remove(folder / "Localization.csv");
    Localization* localization = WithDevice("English");
    EXPECT_EQ(localization->Get("play"), "");
    EXPECT_TRUE(localization->Initialized());
}

}  // namespace
