/*
 * Builds a pill with a text label in code and feeds it from the device's message queue. Create
 * makes the canvas, the group and the pill once; from then on Update drives everything, ageing the
 * current message and calling ShowNext when its time is up. The message string doubles as the
 * state: while it is empty nothing is showing, and the queue is asked again every frame.
 */
#include "game/navigation/ToastOverlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/navigation/ScreenLayers.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

const Engine::Color PILL_COLOR{0.12f, 0.09f, 0.08f, 0.88f};
constexpr glm::vec2 PILL_SIZE{900, 150};
constexpr float PILL_LIFT = 260;  // above the bottom buttons' labels
constexpr int FONT_SIZE = 40;

}  // namespace

ToastOverlay* ToastOverlay::Create(Engine::GameObject* parent) {
    Engine::GameObject* go = Engine::SceneRuntime::Current().CreateObject("toasts", parent);
    go->AddComponent<Engine::RectTransform>();
    go->AddComponent<Engine::Canvas>()->sortOrder = ScreenLayers::TOAST;
    auto* toasts = go->AddComponent<ToastOverlay>();
    toasts->group = go->AddComponent<Engine::CanvasGroup>();
    toasts->group->blocksRaycasts = false;
    toasts->group->interactable = false;

    Engine::Image* pill = ScreenWidgets::Panel(go, "pill", "Sprites/button", {0.5f, 0},
                                               {0, PILL_LIFT}, PILL_SIZE, PILL_COLOR);
    pill->raycastTarget = false;
    toasts->pill = pill->GetGameObject();
    toasts->label =
        ScreenWidgets::Label(toasts->pill.Get(), "text", "", ScreenWidgets::CENTRE, {0, 0},
                             PILL_SIZE - glm::vec2(80, 30), FONT_SIZE, ScreenWidgets::WHITE);
    // Only the pill is switched off. The component sits on the parent object, whose Update must
    // keep running to poll the queue.
    toasts->pill->SetActive(false);
    return toasts;
}

void ToastOverlay::Update() {
    if (!message.empty()) {
        elapsed += Engine::Time::unscaledDeltaTime();  // ads and pauses stop the game clock
        if (elapsed < SHORT_SECONDS) {
            group->alpha = Opacity();
            return;
        }
    }
    ShowNext();
}

void ToastOverlay::ShowNext() {
    // Read before the clear, so the pill is deactivated once, when the last message ends, and not
    // on every idle frame.
    const bool wasShown = !message.empty();
    message.clear();
    while (message.empty() && Engine::Device::Get().PopToast(message)) {
        if (message.empty()) {
            Engine::Log::Warning("TOAST: an empty message is skipped");
        }
    }
    if (message.empty()) {
        if (wasShown) {
            pill->SetActive(false);
        }
        return;
    }
    elapsed = 0;
    label->SetText(message);
    // With elapsed at 0 this sets alpha to 0 before the pill is activated, so it does not flash at
    // the previous alpha.
    group->alpha = Opacity();
    pill->SetActive(true);
}

float ToastOverlay::Opacity() const {
    // The nearer end of the message decides: at 0.075 s and at 1.925 s the result is 0.5, while at
    // 1 s the ratio of about 6.7 is clamped to 1.
    return std::clamp(std::min(elapsed, SHORT_SECONDS - elapsed) / FADE_SECONDS, 0.0f, 1.0f);
}

}  // namespace Orvo
