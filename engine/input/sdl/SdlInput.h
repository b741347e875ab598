#pragma once

#include <SDL_events.h>

#include <glm/vec2.hpp>

namespace Engine {

/// Turns SDL events into Input feed calls: fingers, the mouse's left button as a touch, and the
/// Back (Escape, Android back), F9, Space and arrow keys. Positions are taken into the picture's
/// pixels; a touch that begins on a bar beside the picture is dropped.
class SdlInput {
public:
    /// A window's size in the units of mouse events and in pixels, and the widest picture it
    /// shows (width over height, 0: any; see Pillarbox).
    struct WindowMetrics {
        glm::vec2 size{0.0f};
        glm::vec2 pixels{0.0f};
        float maxAspect = 0;
    };

    /// Registers the translation with the window's event pump, for pictures no wider than
    /// `maxAspect` (as the display shows them); later calls do nothing.
    static void Install(float maxAspect = 0);
    /// Translates one event against the given window (the installed handler looks it up).
    static void HandleEvent(const SDL_Event& event, const WindowMetrics& window);
    /// Forgets which SDL fingers map to which touches (a new run, tests).
    static void Reset();
};

}  // namespace Engine
