/*
 * Collects finger and key events as they arrive and turns them into one consistent state per
 * frame. The feeding calls just fill a queue or set flags; touches and key states change when
 * BeginFrame runs. Apply carries out one finger event or refuses it, and refused events stay
 * queued so that no phase of a touch is skipped.
 */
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

// Returns false when the event must wait for the next frame. Moves and releases of an unknown
// finger, and a press of one already down, count as handled and change nothing.
bool Input::Apply(const Pending& p) {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == p.fingerId; });
    const bool exists = it != touches.end();
    switch (p.kind) {
        case Pending::Press:
            if (exists && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)) {
                return false;  // the same finger lifted this frame; its new touch begins next frame
            }
            if (!exists) {
                touches.push_back({p.fingerId, p.position, {0, 0}, TouchPhase::Began});
            }
            return true;
        case Pending::Move:
            if (exists) {
                // Moves within a frame add up: from 10 to 14 to 20 leaves a delta of 10. A touch
                // in its Began phase keeps that phase.
                it->deltaPosition += p.position - it->position;
                it->position = p.position;
                if (it->phase == TouchPhase::Stationary) {
                    it->phase = TouchPhase::Moved;
                }
            }
            return true;
        case Pending::Release:
        case Pending::Cancel:
            if (exists && it->phase == TouchPhase::Began) {
                return false;  // a tap within one frame still shows its Began phase first
            }
            if (exists) {
                it->phase = p.kind == Pending::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            return true;
    }
    return true;
}

void Input::BeginFrame() {
    // Touches that ended last frame leave; the rest are stationary until an event moves them.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) {
                                     return t.phase == TouchPhase::Ended ||
                                            t.phase == TouchPhase::Canceled;
                                 }),
                  touches.end());
    // Must come before the queue is applied: it takes last frame's touches out of Began, which
    // lets a held-back release through.
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Once one event of a finger waits for the next frame, its later events wait too, in order.
    carried.clear();
    carriedFingers.clear();
    // Press, release, press of one finger in a single frame spreads over three: Began, then Ended,
    // then Began again as a new touch.
    for (const Pending& p : pending) {
        const bool waiting = std::find(carriedFingers.begin(), carriedFingers.end(), p.fingerId) !=
                             carriedFingers.end();
        if (waiting || !Apply(p)) {
            carried.push_back(p);
            if (!waiting) {
                carriedFingers.push_back(p.fingerId);
            }
        }
    }
    pending.swap(carried);
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        // A press of a key already held gives no new down. Release is handled last, so a key
        // pressed and released between frames reads as down but not held.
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

// The pointer-over-UI query stays installed.
void Input::Reset() {
    touches.clear();
    pending.clear();
    carried.clear();
    carriedFingers.clear();
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        keysDown[k] = keysHeld[k] = keysPressedPending[k] = keysReleasedPending[k] = false;
    }
}

}  // namespace Engine
