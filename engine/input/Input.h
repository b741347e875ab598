#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

#include "engine/core/ProgramState.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in pixels from the bottom-left corner of the picture (the window
/// less the bars beside a pillarboxed picture).
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, F9, Space, Left, Right, Count };

/// Touches and keys of the current frame. A backend (SDL, or a script in headless runs) feeds
/// events; BeginFrame turns them into this frame's phases.
class Input {
public:
    static int touchCount() { return static_cast<int>(state->touches.size()); }
    static const Touch& GetTouch(int index) { return state->touches[static_cast<size_t>(index)]; }
    static const std::vector<Touch>& Touches() { return state->touches; }

    static bool GetKeyDown(Key key) { return state->keysDown[static_cast<int>(key)]; }
    static bool GetKey(Key key) { return state->keysHeld[static_cast<int>(key)]; }

    /// Whether a screen point lies over an interactive interface element (set by the UI).
    static bool IsPointerOverUI(glm::vec2 screenPosition) {
        return *pointerOverUI && (*pointerOverUI)(screenPosition);
    }
    static void SetPointerOverUIQuery(std::function<bool(glm::vec2)> query) {
        *pointerOverUI = std::move(query);
    }

    // --- feeding (backends, headless scripts, tests) ---
    static void PressFinger(int fingerId, glm::vec2 position);
    static void MoveFinger(int fingerId, glm::vec2 position);
    static void ReleaseFinger(int fingerId, bool canceled = false);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);

    /// Applies the events fed since the last frame: ended touches leave, new ones begin. A
    /// finger pressed and released within one frame shows Began now and Ended next frame.
    static void BeginFrame();
    static void Reset();

private:
    struct Pending {
        enum Kind { Press, Move, Release, Cancel } kind;
        int fingerId;
        glm::vec2 position;
    };
    static bool Apply(const Pending& event);

    struct State {
        std::vector<Touch> touches;
        std::vector<Pending> pending;
        std::vector<Pending> carried;     // events held back for the next frame
        std::vector<int> carriedFingers;  // fingers whose later events wait too
        bool keysDown[static_cast<int>(Key::Count)] = {};
        bool keysHeld[static_cast<int>(Key::Count)] = {};
        bool keysPressedPending[static_cast<int>(Key::Count)] = {};
        bool keysReleasedPending[static_cast<int>(Key::Count)] = {};
    };
    static inline Global<State> state;
    static inline Global<std::function<bool(glm::vec2)>> pointerOverUI;
};

}  // namespace Engine
