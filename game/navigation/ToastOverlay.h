#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// Draws the device's short messages where the platform draws none (the desktop): a dark
/// rounded pill with white text near the bottom, on a canvas above every other, one message
/// after another, each for a short toast's time. Touches pass through it.
class ToastOverlay : public Engine::Component {
public:
    /// Seconds a message stays on screen: Android's short toast.
    static constexpr float SHORT_SECONDS = 2.0f;
    /// Seconds of the fade at each end of a message.
    static constexpr float FADE_SECONDS = 0.15f;

    /// The overlay on a canvas of its own under `parent`.
    static ToastOverlay* Create(Engine::GameObject* parent);

    void Update() override;

    /// The message on screen; empty while none shows.
    const std::string& Shown() const { return message; }

private:
    /// Takes the next waiting message, if any, and shows it; else hides the pill.
    void ShowNext();
    float Opacity() const;

    Engine::Ref<Engine::GameObject> pill;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::CanvasGroup> group;
    std::string message;
    float elapsed = 0;
};

}  // namespace Orvo
