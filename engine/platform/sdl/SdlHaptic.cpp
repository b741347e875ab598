/*
 * Searches once for a device that can rumble, keeps it open for later calls and closes it in the
 * destructor.
 */
#include "engine/platform/sdl/SdlHaptic.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

SdlHaptic::~SdlHaptic() {
    if (motor) {
        SDL_HapticClose(motor);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

bool SdlHaptic::Rumble(int milliseconds, int amplitude) {
    if (!probed) {
        // Set before the search, so a failed one is not repeated on every call.
        probed = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
            for (int i = 0; i < SDL_NumHaptics() && !motor; ++i) {
                SDL_Haptic* h = SDL_HapticOpen(i);
                if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
                    motor = h;
                } else if (h) {
                    SDL_HapticClose(h);
                }
            }
            // The subsystem stays started only while a motor is held, matching the destructor's
            // test.
            if (!motor) {
                SDL_QuitSubSystem(SDL_INIT_HAPTIC);
            }
        }
    }
    if (!motor || milliseconds <= 0) {
        return false;
    }
    // An amplitude of 51 gives 0.2; 0 and below are raised to 1/255.
    const float strength = static_cast<float>(std::clamp(amplitude, 1, 255)) / 255.0f;
    return SDL_HapticRumblePlay(motor, strength, static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace Engine
