#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/navigation/Popup.h"
#include "game/screens/CustomToggle.h"

namespace Orvo {

/// The settings dialog: sound and vibration switches, the language and the studio's social
/// page.
class UISettings : public Popup {
public:
    /// Real seconds during which further changes of one switch are not reported again.
    static constexpr float REPORT_PAUSE = 2.0f;
    /// Seconds within which the app link counts as not taken by an app.
    static constexpr float APP_LINK_WAIT = 1.0f;
    /// Run settings that hold the studio page's app link and web address.
    static constexpr const char* SOCIAL_APP_LINK_KEY = "SOCIAL_APP_LINK";
    static constexpr const char* SOCIAL_PAGE_URL_KEY = "SOCIAL_PAGE_URL";

    Engine::Ref<CustomToggle> sfxToggle;
    Engine::Ref<CustomToggle> vibrateToggle;
    Engine::Ref<Engine::Button> socialButton;
    /// Lists LanguageNames and shows the current language.
    Engine::Ref<Engine::Dropdown> languageDropdown;
    bool vibrateCheck = true;
    bool sfxCheck = true;

    /// Every language by its own name, in the table's order; without a CJK font the names
    /// that need one are written in Latin letters instead of as missing-glyph boxes.
    static std::vector<std::string> LanguageNames(bool cjkFont);

    void VisitFields(Engine::FieldVisitor& v) override;
    void Start() override { ShowLanguage(); }
    void OnEnable() override;

    void ToggleSfx();
    /// Flips the vibration switch (the name is kept as the dialog's resource calls it).
    void ToogleVibration();
    void OpenSocialPage();
    /// The player picked the language at `index` of LanguageNames.
    void ChooseLanguage(int index);
    void Close();

private:
    void ShowLanguage();
    /// Reports a switch change unless one was reported in the last REPORT_PAUSE seconds.
    void Report(bool UISettings::*check, const char* pattern, bool on);
};

}  // namespace Orvo
