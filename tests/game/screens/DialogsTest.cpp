/*
 * Drives the settings, rating and exit dialogs through the scene manager, then a sliding panel
 * assembled by hand. A test opens a popup, lets simulated time pass, acts on the screen by
 * tapping, pressing back or calling its methods, and then reads the outcome from the widgets, the
 * stored preferences, the counted events and the device double, which records opened addresses and
 * quit requests. Order and elapsed time matter throughout, because several checks depend on a
 * pause or a transition being over or still running.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FontLibrary.h"
#include "game/data/Localization.h"
#include "game/data/Preference.h"
#include "game/screens/SettingsUI.h"
#include "game/screens/UIExit.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIRate.h"
#include "game/screens/UISettings.h"
#include "game/widgets/ScreenWidgets.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;

class DialogsTest : public ScreenFixture {
protected:
    // T must be the screen class that belongs to id. The popup gets 0.6 s of simulated time before
    // it is looked up, so callers receive a screen that has already been stepped.
    template <class T>
    T* Open(SceneID id) {
        manager->OpenPopup(id);
        StepSeconds(0.6f);
        return Screen<T>(id);
    }
    // Also checks that exactly one of the two pictures is active. A mismatch is recorded without
    // ending the test, and the state of the "on" picture is returned either way.
    static bool On(const Orvo::CustomToggle* t) {
        EXPECT_NE(t->on->activeSelf(), t->off->activeSelf());
        return t->on->activeSelf();
    }
};

TEST_F(DialogsTest, QuickTapsOnTheSoundSwitchReportOnceWithTheFirstNewState) {
    // Starting from on fixes the sequence below: the first tap must switch the sound off.
    Orvo::Preference::Instance()->SetSfxOn(true);
    auto* settings = Open<Orvo::UISettings>(SceneID::Settings);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(On(settings->sfxToggle.Get()));
    Engine::GameObject* sound = settings->sfxToggle->GetGameObject();
    // Every tap is stored and shown at once, but only the first of the burst is reported. Off, on,
    // off therefore leaves one "off" event and no "on" event.
    for (bool expected : {false, true, false}) {
        Tap(sound);
        EXPECT_EQ(Orvo::Preference::Instance()->SfxOn(), expected);
        EXPECT_EQ(On(settings->sfxToggle.Get()), expected);
    }
    EXPECT_EQ(CountEvents("settings_sound_off"), 1u);
    EXPECT_EQ(CountEvents("settings_sound_on"), 0u);
    // Two seconds outlast the reporting pause. The burst ended at off, so this tap switches to on
    // and is reported.
    StepSeconds(2.0f);
    Tap(sound);
    EXPECT_EQ(CountEvents("settings_sound_on"), 1u);

    settings->ToogleVibration();
    EXPECT_EQ(CountEvents("settings_vibrate_off"), 1u);  // each switch has its own pause
}

TEST_F(DialogsTest, ReopeningTheSettingsShowsTheStoredSwitches) {
    auto* settings = Open<Orvo::UISettings>(SceneID::Settings);
    manager->ClosePopup();
    StepSeconds(0.6f);
    // Changed while the dialog is closed. Since the same screen object comes back, its switches
    // can only be right if they are read again on opening; the second round proves the other
    // direction.
    Orvo::Preference::Instance()->SetVibrationOn(false);
    EXPECT_EQ(Open<Orvo::UISettings>(SceneID::Settings), settings);  // kept, not rebuilt
    EXPECT_FALSE(On(settings->vibrateToggle.Get()));
    Orvo::Preference::Instance()->SetVibrationOn(true);
    manager->ClosePopup();
    StepSeconds(0.6f);
    Open<Orvo::UISettings>(SceneID::Settings);
    EXPECT_TRUE(On(settings->vibrateToggle.Get()));
}

TEST_F(DialogsTest, TheSocialButtonReportsAndOpensTheStudioPage) {
    auto* settings = Open<Orvo::UISettings>(SceneID::Settings);
    Tap(settings->socialButton->GetGameObject());
    EXPECT_EQ(CountEvents("button_click_facebook"), 1u);
    ASSERT_EQ(device->opened.size(), 2u);  // no app took the link: the web page too
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the address begins with this prefix.
    EXPECT_EQ(device->opened[1].rfind("https://", 0), 0u);
}

TEST_F(DialogsTest, TheLanguageListNamesEveryLanguageInItselfAndShowsTheCurrentOne) {
    // The order must follow the values of Orvo::Language, because the dropdown's selected index is
    // compared with the enum value: Spanish is entry 11 here.
    const std::vector<std::string> own = {
        "English",  "Tiếng Việt", "Português", "Русский", "Deutsch", "ไทย",    "한국어",
        "Français", "简体中文",   "繁體中文",  "日本語",  "Español", "العربية"};
    // Only the Korean, Chinese and Japanese names change without the CJK font; Thai, Russian and
    // Arabic keep their own script.
    std::vector<std::string> latin = own;
    latin[6] = "Korean";
    latin[8] = "Chinese (Simplified)";
    latin[9] = "Chinese (Traditional)";
    latin[10] = "Japanese";
    EXPECT_EQ(Orvo::UISettings::LanguageNames(true), own);
    EXPECT_EQ(Orvo::UISettings::LanguageNames(false), latin);

    Orvo::Localization::Instance()->ChooseLanguage(Orvo::Language::Spanish);
    Engine::Dropdown* list = Open<Orvo::UISettings>(SceneID::Settings)->languageDropdown.Get();
    ASSERT_NE(list, nullptr);
    // The expected list depends on whether that font is available where the test runs. The Spanish
    // caption is the same in both lists.
    const bool cjk = Engine::FontLibrary::HasDefaultFont(Engine::FontLibrary::CJK_FONT);
    EXPECT_EQ(list->options, cjk ? own : latin);
    EXPECT_EQ(list->GetValue(), static_cast<int>(Orvo::Language::Spanish));
    EXPECT_EQ(list->captionText->GetText(), "Español");
}

TEST_F(DialogsTest, AChosenLanguageRelabelsTheDialogAndTheHomeScreenAndIsStored) {
    manager->OpenScene(SceneID::Home);
    StepSeconds(0.6f);
    // Not called settings as in the other tests, since that name is needed below for the key store
    // that GetInt reads.
    auto* dialog = Open<Orvo::UISettings>(SceneID::Settings);
    const auto label = [](Engine::Component* screen, const char* path) {
        Engine::Transform* t = screen->GetTransform()->Find(path);
        // A path that no longer exists yields "(none)", so the comparison fails with a readable
        // message instead of dereferencing null.
        return t ? t->GetGameObject()->GetComponent<Engine::Text>()->GetText() : "(none)";
    };
    auto* home = Screen<Orvo::UIHome>(SceneID::Home);
    const struct {
        Engine::Component* screen;
        const char* path;
        const char* english;
        const char* french;
    } labels[] = {
        {dialog, "card/ribbon/label/title", "Settings", "Paramètres"},
        {dialog, "card/name", "Sound", "Son"},
        {dialog, "card/language", "Language", "Langue"},
        {dialog, "card/social/label/caption", "Follow us", "Suivez-nous"},
        {home, "hint/label/text", "Tap to play", "Touchez pour jouer"},
        {home, "academy/caption/label/label", "Academy", "Académie"},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(label(l.screen, l.path), l.english) << l.path;
    }

    Engine::Dropdown* list = dialog->languageDropdown.Get();
    list->Show();
    ASSERT_TRUE(list->IsExpanded());
    Engine::Transform* items = list->GetList()->GetTransform()->Find("Viewport/Content");
    ASSERT_NE(items, nullptr);
    const int french = static_cast<int>(Orvo::Language::French);
    // The item's child index is the language value. The click handler is invoked directly, without
    // going through a finger press.
    items->GetChild(french)->GetGameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    StepSeconds(0.2f);

    EXPECT_FALSE(list->IsExpanded());
    EXPECT_EQ(list->captionText->GetText(), "Français");
    for (const auto& l : labels) {
        EXPECT_EQ(label(l.screen, l.path), l.french) << l.path;
    }
    // The fallback of -1 matches no language, so a missing key cannot pass for a stored choice.
    EXPECT_EQ(settings->GetInt(Orvo::Localization::LANGUAGE_KEY, -1), french);
    EXPECT_EQ(settings->GetInt(Orvo::Localization::LANGUAGE_CHOSEN_KEY), 1);
    EXPECT_EQ(CountEvents("settings_language_French"), 1u);
    EXPECT_TRUE(IsOpen(SceneID::Settings));
}

TEST_F(DialogsTest, ARatingIsReportedThankedAndClosedAndHighOnesGoToTheStore) {
    const struct {
        int stars;
        bool store;
    } cases[] = {{3, false}, {5, true}, {4, true}, {1, false}};
    for (const auto& c : cases) {
        // The whole list is compared below, so addresses from an earlier case must go: otherwise
        // the 4-star case would also find the one opened for 5 stars.
        device->opened.clear();
        auto* rate = Open<Orvo::UIRate>(SceneID::Rate);
        ASSERT_NE(rate, nullptr);
        // From the second case on, this also checks that reopening undoes the thanked state left
        // by the previous rating.
        EXPECT_FALSE(rate->thankButton->activeSelf());
        EXPECT_TRUE(rate->buttons[0]->activeSelf());
        rate->Rate(c.stars);
        EXPECT_EQ(CountEvents("rate_select_" + std::to_string(c.stars)), 1u);
        EXPECT_EQ(device->opened, c.store ? std::vector<std::string>{Orvo::UIRate::StoreAddress()}
                                          : std::vector<std::string>{});
        EXPECT_TRUE(rate->thankButton->activeSelf());
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(rate->buttons[static_cast<size_t>(i)]->activeSelf());
        }
        // The thanks stay up for at least 0.9 s, and the dialog is gone by 1.5 s (0.9 + 0.6).
        StepSeconds(0.9f);
        EXPECT_TRUE(IsOpen(SceneID::Rate));
        StepSeconds(0.6f);
        EXPECT_FALSE(IsOpen(SceneID::Rate)) << c.stars;
    }
    EXPECT_EQ(Orvo::UIRate::StoreAddress(),
              "https://play.google.com/store/apps/details?id=" FROSTING_PACKAGE_ID);
}

TEST_F(DialogsTest, TheBackKeyClosesTheRatingAndExitDialogsButNotTheSettings) {
    const struct {
        SceneID id;
        bool closes;
    } cases[] = {{SceneID::Settings, false}, {SceneID::Rate, true}, {SceneID::Exit, true}};
    for (const auto& c : cases) {
        manager->OpenPopup(c.id);
        StepSeconds(0.6f);
        PressBack();
        StepSeconds(0.6f);
        EXPECT_EQ(IsOpen(c.id), !c.closes) << static_cast<int>(c.id);
        // The settings ignore the back key and are still open here, so they are closed before the
        // next case.
        manager->ClosePopups();
        StepSeconds(0.6f);
    }
}

TEST_F(DialogsTest, TheExitDialogQuitsOrStays) {
    auto* exit = Open<Orvo::UIExit>(SceneID::Exit);
    ASSERT_NE(exit, nullptr);
    // The device double only counts the request, so the same dialog is still there to try Back on.
    exit->Exit();
    EXPECT_EQ(device->quits, 1);
    exit->Back();
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen(SceneID::Exit));
}

TEST_F(DialogsTest, ASlidingPanelOnlyTakesTapsWhileOpen) {
    Engine::GameObject* canvas = Orvo::ScreenWidgets::Root("Canvas", 0)->GetGameObject();
    auto* slider = Orvo::ScreenWidgets::Rect(canvas, "Panel", {0.5f, 1}, {0, 0}, {400, 300});
    Engine::GameObject* root = slider->GetGameObject();
    // Kept inactive while the slider and items are assigned, so the panel has both when it is
    // activated.
    root->SetActive(false);
    Engine::GameObject* item = runtime.CreateObject("Item", root);
    auto* button = item->AddComponent<Engine::Button>();
    auto* panel = root->AddComponent<Orvo::SettingsUI>();
    panel->slider = slider;
    panel->items = {button};
    root->SetActive(true);  // becomes active shut
    StepSeconds(0.5f);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(slider->anchoredPosition.y, 0.0f);

    panel->Toggle();
    EXPECT_TRUE(panel->value);
    StepSeconds(0.3f);
    EXPECT_FALSE(button->interactable);  // not before the slide ends
    // The slide ends between 0.3 s and 0.45 s after the toggle; by then the panel has moved down
    // by its height of 300.
    StepSeconds(0.15f);
    EXPECT_TRUE(button->interactable);
    EXPECT_FLOAT_EQ(slider->anchoredPosition.y, -300.0f);

    panel->Toggle();
    StepSeconds(0.45f);
    EXPECT_FALSE(panel->value);
    EXPECT_FALSE(button->interactable);
    EXPECT_FLOAT_EQ(slider->anchoredPosition.y, 0.0f);
}

}  // namespace
}  // namespace ScreenTests
