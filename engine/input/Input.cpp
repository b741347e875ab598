/*
 * Turns raw finger and key events into a state that holds still for a whole frame. The press, move
 * and release calls only record; BeginFrame then ages the touches, feeds each finger event to
 * Apply and folds the key flags into keysDown and keysHeld. Apply may refuse an event that would
 * hide a touch phase from the game, and refused events stay queued for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::PressFinger(int fingerId, glm::vec2 position) {
    state->pending.push_back({Pending::Press, fingerId, position});
}
void Input::MoveFinger(int fingerId, glm::vec2 position) {
    state->pending.push_back({Pending::Move, fingerId, position});
}
void Input::ReleaseFinger(int fingerId, bool canceled) {
    state->pending.push_back({canceled ? Pending::Cancel : Pending::Release, fingerId, {}});
}
void Input::PressKey(Key key) {
    state->keysPressedPending[static_cast<int>(key)] = true;
}
void Input::ReleaseKey(Key key) {
    state->keysReleasedPending[static_cast<int>(key)] = true;
}

// Returns false only when the event must wait for a later frame. Events that do not fit, such as a
// move or release of an unknown finger or a second press of one still down, count as used and are
// dropped.
bool Input::Apply(const Pending& p) {
    auto it = std::find_if(state->touches.begin(), state->touches.end(),
                           [&](const Touch& t) { return t.fingerId == p.fingerId; });
    const bool exists = it != state->touches.end();
    switch (p.kind) {
        case Pending::Press:
            if (exists && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)) {
                return false;  // the same finger lifted this frame; its new touch begins next frame
            }
            if (!exists) {
                state->touches.push_back({p.fingerId, p.position, {0, 0}, TouchPhase::Began});
            }
            return true;
        case Pending::Move:
            if (exists) {
                // Deltas add up over the frame: from x = 10, moves to 13 and 18 give 3 + 5 = 8. A
                // touch that began this frame keeps its Began phase.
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
    state->touches.erase(std::remove_if(state->touches.begin(), state->touches.end(),
                                        [](const Touch& t) {
                                            return t.phase == TouchPhase::Ended ||
                                                   t.phase == TouchPhase::Canceled;
                                        }),
                         state->touches.end());
    for (Touch& t : state->touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Once one event of a finger waits for the next frame, its later events wait too, in order.
    state->carried.clear();
    state->carriedFingers.clear();
    // Press, release and press of one finger in a single batch take three frames: Began first with
    // the other two carried, then Ended with the last press carried, then Began again.
    for (const Pending& p : state->pending) {
        const bool waiting = std::find(state->carriedFingers.begin(), state->carriedFingers.end(),
                                       p.fingerId) != state->carriedFingers.end();
        if (waiting || !Apply(p)) {
            state->carried.push_back(p);
            if (!waiting) {
                state->carriedFingers.push_back(p.fingerId);
            }
        }
    }
    // The carried events come first in the next batch, ahead of newly recorded ones, which keeps
    // each finger's order.
    state->pending.swap(state->carried);
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        // Computed before keysHeld changes, so repeated presses of a held key do not count as new.
        // A press and release within one frame still give keysDown for that frame, with keysHeld
        // ending false.
        state->keysDown[k] = state->keysPressedPending[k] && !state->keysHeld[k];
        if (state->keysPressedPending[k]) {
            state->keysHeld[k] = true;
        }
        if (state->keysReleasedPending[k]) {
            state->keysHeld[k] = false;
        }
        state->keysPressedPending[k] = state->keysReleasedPending[k] = false;
    }
}

void Input::Reset() {
    state->touches.clear();
    state->pending.clear();
    state->carried.clear();
    state->carriedFingers.clear();
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        state->keysDown[k] = state->keysHeld[k] = state->keysPressedPending[k] =
            state->keysReleasedPending[k] = false;
    }
}

}  // namespace Engine
