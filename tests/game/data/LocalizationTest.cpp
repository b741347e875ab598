/*
 * Checks the text table and the labels filled from it. The fixture writes a small CSV into the
 * temporary folder, makes that folder the resource root and drops cached resources, so a
 * Localization made afterwards reads this table in the language a fake device reports. The label
 * tests follow a text from there through UILocalization into a Text component, on activation and
 * after an announced language change. Resource root, cache and device are process-wide, so the
 * destructor puts them back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/data/Localization.h"
#include "game/data/UILocalization.h"
#include "game/frame/EventManager.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Orvo::Language;
using Orvo::Localization;

// Columns: key, note, then one per language value.
constexpr const char* TABLE =
    "key,note,English,Vietnamese,Portuguese,Russian,German,Thai,Korean,French\n"
    "Play Again\n"
    "play,button,Play,Choi,Jogar,Igrat,Spielen,Len,Peulle,Jouer\n"
    "skip,button,Skip,Bo qua,Pular,,,,,\n"
    "short,only two,Short,Ngan\n"
    "empty,nothing,,,\n"
    "\"quoted, key\",x,\"Say \"\"hi\"\"\"\n"
    "skip,again,,,,Propustit\n";

class DeviceWithLanguage : public Engine::DesktopDevice {
public:
    explicit DeviceWithLanguage(std::string language) : language(std::move(language)) {}
    std::string GetLanguage() override { return language; }
    std::string language;
};

class LocalizationTest : public TestSupport::DataFixture {
protected:
    LocalizationTest() {
        // Remembered before SetRoot overwrites it, for the destructor to restore.
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(folder.Path().string());
        std::ofstream(folder / "Localization.csv") << TABLE;
        // Without this a table cached under the same name could be served instead of the file just
        // written.
        Engine::Resources::UnloadAll();
        // Suggestions are static and are reset apart from the singletons;
        // SuggestionsMatchIgnoringCase relies on starting with none.
        Localization::ResetSuggestions();
    }
    ~LocalizationTest() override {
        Engine::Device::Set(nullptr);
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(previousRoot);
    }
    // The marker text tells a label that was left alone from one that was filled with an empty
    // text.
    static Engine::Text* AddLabel(Engine::GameObject* object) {
        auto* label = object->AddComponent<Engine::Text>();
        label->SetText("unchanged");
        return label;
    }
    // The device goes in first, so that a Localization created by Instance() finds its language.
    // An existing instance is returned as it is, so a test that wants another language this way
    // resets the registry first.
    Localization* WithDevice(const char* language) {
        Engine::Device::Set(std::make_unique<DeviceWithLanguage>(language));
        return Localization::Instance();
    }
    std::string previousRoot;
};

TEST_F(LocalizationTest, TextsComeFromTheDeviceLanguageColumnWithoutFallback) {
    struct Case {
        const char* device;
        const char* key;
        const char* text;
    };
    // The key skip has two rows: the first gives English, Vietnamese and Portuguese, the second
    // adds Russian in the sixth field without wiping the others. German lies past the end of the
    // row for short and gives an empty text. Italian has no column and gets the English text.
    const Case cases[] = {
        {"French", "play", "Jouer"},     {"French", "skip", ""},
        {"Italian", "play", "Play"},     {"Russian", "skip", "Propustit"},
        {"English", "skip", "Skip"},     {"Vietnamese", "short", "Ngan"},
        {"German", "short", ""},         {"English", "empty", ""},
        {"English", "missing", ""},      {"English", "quoted, key", "Say \"hi\""},
        {"Portuguese", "skip", "Pular"},
    };
    for (const Case& c : cases) {
        Orvo::SingletonRegistry::ResetAll();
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
    // The rows run in order on one object, so a name without a match is expected to give the
    // previous row's language.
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
    // ChangeLanguage stores the choice as the number of the enum value. The default of -1 would
    // show up if the key were missing.
    EXPECT_EQ(settings->GetInt(Localization::LANGUAGE_KEY, -1), static_cast<int>(Language::Arabic));
}

TEST_F(LocalizationTest, SuggestionsMatchIgnoringCase) {
    EXPECT_TRUE(Localization::GetSuggest("play").empty());  // nothing loaded yet
    // The lookup loads the table, which also fills the suggestions. They come back in the key's
    // own spelling, whatever case was asked for.
    WithDevice("English")->Get("play");
    EXPECT_EQ(Localization::GetSuggest("AGAIN"), std::vector<std::string>{"Play Again"});
    EXPECT_TRUE(Localization::GetSuggest("xyz").empty());
}

TEST_F(LocalizationTest, AMissingTableGivesEmptyTexts) {
    // Removed before anything has read it, so the load finds no file. The instance still counts as
    // initialized.
    std::filesystem::remove(folder / "Localization.csv");
    Localization* localization = WithDevice("English");
    EXPECT_EQ(localization->Get("play"), "");
    EXPECT_TRUE(localization->Initialized());
}

TEST_F(LocalizationTest, LabelsTakeTheirTextWhenActiveAndOnLanguageChanges) {
    Localization* localization = WithDevice("French");
    Engine::GameObject* object = runtime.CreateObject("Label");
    // Built while inactive, so that the key is set before activation fills the label.
    object->SetActive(false);
    auto* label = AddLabel(object);
    auto* localized = object->AddComponent<Orvo::UILocalization>();
    localized->key = "play";
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "Jouer");
    // The reference was left unset, so the component took the Text on its own object.
    EXPECT_EQ(localized->text.Get(), label);

    localization->SetLanguage(Language::German);
    // The label refreshes on this event, which is handed out during a frame, hence the step before
    // the check.
    Orvo::EventManager::Instance()->Annouce(Orvo::EventType::OnChangeLanguage);
    Step();
    EXPECT_EQ(label->GetText(), "Spielen");

    object->SetActive(false);
    localization->SetLanguage(Language::English);
    Orvo::EventManager::Instance()->Annouce(Orvo::EventType::OnChangeLanguage);
    Step();
    EXPECT_EQ(label->GetText(), "Spielen");  // unsubscribed while inactive

    Engine::GameObject* other = runtime.CreateObject("Unkeyed");
    auto* untouched = AddLabel(other);
    other->AddComponent<Orvo::UILocalization>();
    // Without a key the label keeps its text instead of being emptied by a failed lookup.
    EXPECT_EQ(untouched->GetText(), "unchanged");
}

TEST_F(LocalizationTest, ALabelLeavingAtQuitLogsNothing) {
    WithDevice("English");
    Engine::GameObject* object = runtime.CreateObject("Label");
    AddLabel(object);
    object->AddComponent<Orvo::UILocalization>()->key = "play";
    runtime.Quit();

    // Capturing starts after Quit, so messages from the shutdown do not count. What is tested is
    // the unsubscribing that deactivation brings about.
    Engine::LogCapture log;
    object->SetActive(false);
    // The text after << is evaluated on failure alone, when there is at least one line, so front()
    // has an element.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(LocalizationTest, ALabelSetByHandIsTheOneFilled) {
    WithDevice("English");
    Engine::GameObject* button = runtime.CreateObject("Button");
    button->SetActive(false);
    auto* own = AddLabel(button);
    auto* caption = AddLabel(runtime.CreateObject("Caption", button));
    auto* localized = button->AddComponent<Orvo::UILocalization>();
    localized->key = "skip";
    // Set before activation, this reference must win over the Text on the button itself, which an
    // unset one would pick.
    localized->text = caption;
    button->SetActive(true);
    EXPECT_EQ(caption->GetText(), "Skip");
    EXPECT_EQ(own->GetText(), "unchanged");
}

}  // namespace
