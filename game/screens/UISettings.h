#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/navigation/Popup.h"
#include "game/screens/CustomToggle.h"

namespace Orvo {

/// The settings dialog: sound and vibration switches and the studio's social page.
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
    bool vibrateCheck = true;
    bool sfxCheck = true;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;

    void ToggleSfx();
    /// Flips the vibration switch (the name is kept as the dialog's resource calls it).
    void ToogleVibration();
    void OpenSocialPage();
    void Close();

private:
    /// Reports a switch change unless one was reported in the last REPORT_PAUSE seconds.
    void Report(bool UISettings::*check, const char* pattern, bool on);
};

}  // namespace Orvo
