/*
 * Feeds SDL finger, left-button and key events to Input. The handler added by Install finds an
 * event's window and its metrics, then HandleEvent converts any position to pixels from the
 * bottom-left and calls Press, Move or Release. Those share a table of slots that maps a device
 * and finger pair to the small touch number Input sees. A slot is taken by a press inside the
 * picture and held until a release or cancel, so moves and releases without a slot are dropped.
 * Keys bypass the table.
 */
#include "engine/input/sdl/SdlInput.h"

#include <SDL.h>

#include <array>
#include <optional>

#include "engine/core/ProgramState.h"
#include "engine/input/Input.h"
#include "engine/platform/Pillarbox.h"
#include "engine/platform/sdl/SdlEvents.h"

namespace Engine {
namespace {

// The mouse takes a touch slot of its own, marked by this finger id.
constexpr SDL_FingerID MOUSE_FINGER = -1;
// With all ten slots taken, TakeSlot returns nothing, and a further finger is ignored from its
// press to its release.
constexpr size_t MAX_TOUCHES = 10;

// The device and finger count only while `used` is set; letting go clears the flag and leaves the
// ids behind.
struct Slot {
    bool used = false;
    SDL_TouchID device = 0;
    SDL_FingerID finger = 0;
};

// SdlInput::Reset clears only the slots; the other two fields stay, as the event handler remains
// registered.
struct TouchSlots {
    std::array<Slot, MAX_TOUCHES> slots{};
    bool installed = false;
    float installedAspect = 0;
};

Global<TouchSlots> state;

// The device is compared too, since finger ids from two touch devices may coincide.
std::optional<int> FindSlot(SDL_TouchID device, SDL_FingerID finger) {
    for (size_t i = 0; i < state->slots.size(); ++i) {
        if (state->slots[i].used && state->slots[i].device == device &&
            state->slots[i].finger == finger) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// Touches are numbered from 0 by the lowest free slot, so the first finger down is touch 0.
std::optional<int> TakeSlot(SDL_TouchID device, SDL_FingerID finger) {
    // A repeated press of a finger that still holds a slot keeps its number; a second slot would
    // stay taken after the release, which frees just one.
    if (auto existing = FindSlot(device, finger)) {
        return existing;
    }
    for (size_t i = 0; i < state->slots.size(); ++i) {
        // With fingers in slots 0 and 1, lifting the first frees 0; the next finger becomes touch
        // 0 while the other stays touch 1.
        if (!state->slots[i].used) {
            state->slots[i] = {true, device, finger};
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// Fitted anew for each press and move, so a resized window counts from the next event on.
Pillarbox PictureOf(const SdlInput::WindowMetrics& w) {
    return Pillarbox::Fit(glm::ivec2(w.pixels), w.maxAspect);
}

// A press on a bar beside the picture takes no slot, so its moves and release are dropped too.
void Press(SDL_TouchID device, SDL_FingerID finger, glm::vec2 pixels,
           const SdlInput::WindowMetrics& w) {
    const Pillarbox picture = PictureOf(w);
    if (!picture.Contains(pixels)) {
        return;
    }
    if (auto id = TakeSlot(device, finger)) {
        Input::PressFinger(*id, picture.ToPicture(pixels));
    }
}

// Unlike Press, this does not ask whether the point is inside the picture, so a drag that began
// there goes on over the bars.
void Move(SDL_TouchID device, SDL_FingerID finger, glm::vec2 pixels,
          const SdlInput::WindowMetrics& w) {
    if (auto id = FindSlot(device, finger)) {
        Input::MoveFinger(*id, PictureOf(w).ToPicture(pixels));
    }
}

// The slot is free as soon as the release is fed, so a press later in the same frame may reuse the
// number while Input still has that release pending.
void Release(SDL_TouchID device, SDL_FingerID finger, bool canceled) {
    if (auto id = FindSlot(device, finger)) {
        Input::ReleaseFinger(*id, canceled);
        state->slots[static_cast<size_t>(*id)].used = false;
    }
}

// Ends the held touches as canceled when the program loses focus or goes to the background, where
// their releases may never arrive. A release that does come later finds no slot and is dropped.
void CancelAll() {
    for (size_t i = 0; i < state->slots.size(); ++i) {
        if (state->slots[i].used) {
            Input::ReleaseFinger(static_cast<int>(i), true);
            state->slots[i].used = false;
        }
    }
}

// Mouse coordinates have their origin at the top-left in window units; touches count pixels
// from the bottom-left.
glm::vec2 MouseToPixels(int x, int y, const SdlInput::WindowMetrics& w) {
    // A window of 800x600 units with 1600x1200 pixels has scale 2, so the mouse at (100, 50)
    // becomes (200, 1100). An empty size takes scale 1 to avoid dividing by zero.
    const glm::vec2 scale = w.size.x > 0 && w.size.y > 0 ? w.pixels / w.size : glm::vec2(1.0f);
    return {static_cast<float>(x) * scale.x, (w.size.y - static_cast<float>(y)) * scale.y};
}

// SDL gives finger positions as fractions of the window from the top-left: (0.25, 0.25) in
// 1600x1200 pixels becomes (400, 900).
glm::vec2 FingerToPixels(float x, float y, const SdlInput::WindowMetrics& w) {
    return {x * w.pixels.x, (1.0f - y) * w.pixels.y};
}

// Scancodes name physical keys, so the mapping does not change with the keyboard layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        case SDL_SCANCODE_F9:
            return Key::F9;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

SdlInput::WindowMetrics MetricsOf(SDL_Window* window) {
    SdlInput::WindowMetrics m;
    if (!window) {
        return m;
    }
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    m.size = {static_cast<float>(w), static_cast<float>(h)};
    m.pixels = {static_cast<float>(pw), static_cast<float>(ph)};
    m.maxAspect = state->installedAspect;
    return m;
}

// Zero is no valid SDL window id, so other events, keys among them, make WindowOf fall back to the
// window with keyboard focus.
uint32_t WindowIdOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e.button.windowID;
        case SDL_MOUSEMOTION:
            return e.motion.windowID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return e.tfinger.windowID;
        default:
            return 0;
    }
}

SDL_Window* WindowOf(const SDL_Event& e) {
    // Touch events of some devices carry no window; they belong to the focused one.
    SDL_Window* window = SDL_GetWindowFromID(WindowIdOf(e));
    return window ? window : SDL_GetKeyboardFocus();
}

}  // namespace

void SdlInput::Install(float maxAspect) {
    // A second handler would feed each event twice. The aspect of the first call therefore stays
    // in force.
    if (state->installed) {
        return;
    }
    state->installed = true;
    state->installedAspect = maxAspect;
    AddSdlEventHandler([](const SDL_Event& e) { HandleEvent(e, MetricsOf(WindowOf(e))); });
}

void SdlInput::HandleEvent(const SDL_Event& e, const WindowMetrics& window) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return;  // the mouse is handled as itself
            }
            const glm::vec2 p = FingerToPixels(e.tfinger.x, e.tfinger.y, window);
            if (e.type == SDL_FINGERDOWN) {
                Press(e.tfinger.touchId, e.tfinger.fingerId, p, window);
            } else if (e.type == SDL_FINGERMOTION) {
                Move(e.tfinger.touchId, e.tfinger.fingerId, p, window);
            } else {
                Release(e.tfinger.touchId, e.tfinger.fingerId, false);
            }
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return;  // touches also arrive as mouse events; they are handled as fingers
            }
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                Press(SDL_MOUSE_TOUCHID, MOUSE_FINGER,
                      MouseToPixels(e.button.x, e.button.y, window), window);
            } else {
                Release(SDL_MOUSE_TOUCHID, MOUSE_FINGER, false);
            }
            return;
        case SDL_MOUSEMOTION:
            // Motion without the left button is mere hovering. With it held, Move still drops the
            // drag if the press began on a bar.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) {
                Move(SDL_MOUSE_TOUCHID, MOUSE_FINGER, MouseToPixels(e.motion.x, e.motion.y, window),
                     window);
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyOf(e.key.keysym.scancode)) {
                if (e.type == SDL_KEYUP) {
                    Input::ReleaseKey(*key);
                } else if (!e.key.repeat) {
                    Input::PressKey(*key);
                }
            }
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                CancelAll();
            }
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAll();
            return;
        default:
            return;
    }
}

// Unlike CancelAll, this feeds no releases: Input is not told that the touches are gone.
void SdlInput::Reset() {
    state->slots = {};
}

}  // namespace Engine
