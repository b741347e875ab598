#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class GameObject;
class UISystem;

/// Turns this frame's touches into interface events. A touch that starts over a raycast
/// target presses the nearest control above that target and remembers the nearest scroll
/// view; moving further than DRAG_THRESHOLD units drags the scroll view instead and cancels
/// the press, unless the control follows the touch itself (a slider); ending over the same
/// control clicks it. Each finger is followed on its own.
class EventSystem {
public:
    /// Movement, in interface units, after which a touch drags rather than taps.
    static constexpr float DRAG_THRESHOLD = 10.0f;

    explicit EventSystem(UISystem& ui) : ui(ui) { pointers.reserve(10); }

    /// Reads Input's touches and delivers presses, clicks and drags (once per frame).
    void Process();

    /// The nearest enabled control at or above an object.
    static Selectable* FindSelectable(GameObject* object);
    /// The nearest enabled scroll view at or above an object.
    static ScrollRect* FindScrollRect(GameObject* object);

private:
    struct Pointer {
        int fingerId = 0;
        Ref<Selectable> press;
        Ref<ScrollRect> drag;
        glm::vec2 start{0.0f};
        bool dragging = false;
        bool follows = false;  // the pressed control takes the moves (a slider)
        bool clickable = true;
        bool seen = false;
        bool ended = false;
    };

    Pointer& Begin(const Touch& touch);
    void Move(Pointer& p, const Touch& touch);
    void End(Pointer& p, glm::vec2 position, bool canceled);
    float DragThresholdPixels() const;

    UISystem& ui;
    std::vector<Pointer> pointers;
};

}  // namespace Engine
