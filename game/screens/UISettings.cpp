/*
 * Connects the settings dialog to the stored preferences, the localization and the analytics.
 * Preference holds the true state of the switches: a toggle method flips it there, then redraws
 * the switch from the value read back. Report limits how often such changes are logged, separately
 * for each switch. The language list and ChooseLanguage share one index, the numeric value of
 * Language.
 */
#include "game/screens/UISettings.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/RunSettings.h"
#include "engine/tween/Tweens.h"
#include "game/data/Localization.h"
#include "game/data/Preference.h"
#include "game/navigation/SceneManager.h"
#include "game/services/Analytics.h"

namespace Orvo {
namespace {

constexpr const char* DEFAULT_APP_LINK = "https://m.facebook.com/orvo.games";
constexpr const char* DEFAULT_PAGE_URL = "https://www.facebook.com/orvo.games";

}  // namespace

// The position in the result must equal the Language value, because ChooseLanguage casts the
// picked index straight back. Filtering or sorting the names here would select wrong languages.
std::vector<std::string> UISettings::LanguageNames(bool cjkFont) {
    std::vector<std::string> names;
    names.reserve(LANGUAGE_COUNT);
    for (size_t i = 0; i < LANGUAGE_COUNT; ++i) {
        const auto language = static_cast<Language>(i);
        names.emplace_back(cjkFont || !UsesCjkScript(language) ? LanguageOwnName(language)
                                                               : LanguageLatinName(language));
    }
    return names;
}

void UISettings::VisitFields(Engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v.Field("sfxToggle", sfxToggle);
    v.Field("vibrateToggle", vibrateToggle);
    v.Field("socialButton", socialButton);
    v.Field("languageDropdown", languageDropdown);
}

void UISettings::ShowLanguage() {
    if (Engine::Dropdown* list = languageDropdown.Get()) {
        // Set without notifying, so that displaying the current language is not taken for a pick
        // by the player.
        list->SetValueWithoutNotify(static_cast<int>(Localization::Instance()->CurrentLanguage()));
    }
}

void UISettings::OnEnable() {
    // The first time, the builder has not given the list yet; Start shows it then.
    ShowLanguage();
    const Preference* preference = Preference::Instance();
    if (sfxToggle) {
        sfxToggle->Set(preference->SfxOn());
    }
    if (vibrateToggle) {
        vibrateToggle->Set(preference->VibrationOn());
    }
}

// `check` points to the flag of one switch, so a sound change does not silence a vibration change.
// The first change closes the flag and a delayed call reopens it. With a pause of 2 s, changes at
// 0 s, 1 s and 2.5 s report the first and the third; the second is dropped, not sent later.
void UISettings::Report(bool UISettings::*check, const char* pattern, bool on) {
    if (!(this->*check)) {
        return;
    }
    this->*check = false;
    // The pattern is a run-time argument, hence fmt::runtime; "settings_sound_{0}" with `on` false
    // gives "settings_sound_off".
    Analytics::Instance()->LogEvent(fmt::format(fmt::runtime(pattern), on ? "on" : "off"));
    Engine::Ref<UISettings> self(this);
    Engine::Tweens::DelayedCall(REPORT_PAUSE, [self, check] {
        if (self) {
            self.Get()->*check = true;
        }
    }).SetTarget(this);
}

void UISettings::ToggleSfx() {
    Preference* preference = Preference::Instance();
    // The preference changes on every press, even when Report stays silent.
    preference->SetSfxOn(!preference->SfxOn());
    if (sfxToggle) {
        sfxToggle->Set(preference->SfxOn());
    }
    Report(&UISettings::sfxCheck, "settings_sound_{0}", preference->SfxOn());
}

void UISettings::ToogleVibration() {
    Preference* preference = Preference::Instance();
    preference->SetVibrationOn(!preference->VibrationOn());
    if (vibrateToggle) {
        vibrateToggle->Set(preference->VibrationOn());
    }
    Report(&UISettings::vibrateCheck, "settings_vibrate_{0}", preference->VibrationOn());
}

void UISettings::OpenSocialPage() {
    Analytics::Instance()->LogEvent("button_click_facebook");
    // Must be read before the first OpenURL, since the time spent around that call decides whether
    // the web page follows. With a limit of 1 s, 0.2 s opens the page and 5 s does not.
    const float before = Engine::Time::realtimeSinceStartup();
    Engine::Device& device = Engine::Device::Get();
    device.OpenURL(Engine::RunSettings::Get(SOCIAL_APP_LINK_KEY, DEFAULT_APP_LINK));
    // When the social app took over, the game was paused and more time has passed.
    if (Engine::Time::realtimeSinceStartup() - before <= APP_LINK_WAIT) {
        device.OpenURL(Engine::RunSettings::Get(SOCIAL_PAGE_URL_KEY, DEFAULT_PAGE_URL));
    }
}

void UISettings::ChooseLanguage(int index) {
    // Checked before the cast, so that -1 or LANGUAGE_COUNT never becomes a Language value.
    if (index < 0 || index >= static_cast<int>(LANGUAGE_COUNT)) {
        Engine::Log::Warning("SETTINGS: no language at {}; keeping the current one", index);
        return;
    }
    const auto language = static_cast<Language>(index);
    Localization::Instance()->ChooseLanguage(language);
    // The event uses LanguageName rather than the listed text, which depends on the font.
    Analytics::Instance()->LogEvent(fmt::format("settings_language_{}", LanguageName(language)));
}

void UISettings::Close() {
    SceneManager::Instance()->ClosePopup();
}

}  // namespace Orvo
