#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::PressFinger(int fingerId, glm::vec2 position) {
    pending.push_back({Pending::Press, fingerId, position});
}
void Input::MoveFinger(int fingerId, glm::vec2 position) {
    pending.push_back({Pending::Move, fingerId, position});
}
void Input::ReleaseFinger(int fingerId, bool canceled) {
    pending.push_back({canceled ? Pending::Cancel : Pending::Release, fingerId, {}});
}
void Input::PressKey(Key key) {
    keysPressedPending[static_cast<int>(key)] = true;
}
void Input::ReleaseKey(Key key) {
    keysReleasedPending[static_cast<int>(key)] = true;
}

void Input::BeginFrame() {
    // Touches that ended last frame leave; the rest are stationary until an event moves them.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) {
                                     return t.phase == TouchPhase::Ended ||
                                            t.phase == TouchPhase::Canceled;
                                 }),
                  touches.end());
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    for (const Pending& p : pending) {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const Touch& t) { return t.fingerId == p.fingerId; });
        switch (p.kind) {
            case Pending::Press:
                if (it == touches.end()) {
                    touches.push_back({p.fingerId, p.position, {0, 0}, TouchPhase::Began});
                }
                break;
            case Pending::Move:
                if (it != touches.end()) {
                    it->deltaPosition += p.position - it->position;
                    it->position = p.position;
                    if (it->phase == TouchPhase::Stationary) {
                        it->phase = TouchPhase::Moved;
                    }
                }
                break;
            case Pending::Release:
            case Pending::Cancel:
                if (it != touches.end()) {
                    it->phase =
                        p.kind == Pending::Release ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
        }
    }
    pending.clear();
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        keysDown[k] = keysPressedPending[k] && !keysHeld[k];
        if (keysPressedPending[k]) {
            keysHeld[k] = true;
        }
        if (keysReleasedPending[k]) {
            keysHeld[k] = false;
        }
        keysPressedPending[k] = keysReleasedPending[k] = false;
    }
}

void Input::Reset() {
    touches.clear();
    pending.clear();
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        keysDown[k] = keysHeld[k] = keysPressedPending[k] = keysReleasedPending[k] = false;
    }
}

}  // namespace Engine
