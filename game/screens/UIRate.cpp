/*
 * Runs a popup in two phases: asking, with the first entries of buttons active, and thanks, with
 * thankButton active instead. OnEnable sets the asking phase; Rate logs the count, opens the store
 * address for a high one, switches to the thanks and has SceneManager close the popup after
 * THANKS_TIME.
 */
#include "game/screens/UIRate.h"

#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "game/navigation/SceneManager.h"
#include "game/services/Analytics.h"

namespace Orvo {
namespace {

constexpr size_t ASKING_OBJECTS = 3;

}  // namespace

void UIRate::VisitFields(Engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v.Field("thankButton", thankButton);
    v.Field("buttons", buttons);
}

std::string UIRate::StoreAddress() {
    return fmt::format("https://play.google.com/store/apps/details?id={}", FROSTING_PACKAGE_ID);
}

void UIRate::ShowAsking(bool asking) {
    if (thankButton) {
        thankButton->SetActive(!asking);
    }
    // Both bounds count: a list of two stops the loop at 2, and in a list of five entries 3 and 4
    // keep their state.
    for (size_t i = 0; i < ASKING_OBJECTS && i < buttons.size(); ++i) {
        if (buttons[i]) {
            buttons[i]->SetActive(asking);
        }
    }
}

void UIRate::OnEnable() {
    ShowAsking(true);
}

void UIRate::Rate(int count) {
    Analytics::Instance()->LogEvent(fmt::format("rate_select_{0}", count));
    // With STORE_RATING at 4, a count of 4 opens the store and a count of 3 goes straight to the
    // thanks.
    if (count >= STORE_RATING) {
        Engine::Device::Get().OpenURL(StoreAddress());
    }
    ShowAsking(false);
    Engine::Tweens::DelayedCall(
        THANKS_TIME, [] { SceneManager::Instance()->ClosePopup(); }, false)
        .SetTarget(this);
}

void UIRate::Close() {
    SceneManager::Instance()->ClosePopup();
}

void UIRate::OnBackButtonPressed() {
    Close();
}

}  // namespace Orvo
