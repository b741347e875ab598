/*
 * Wraps SDL's hint, link, quit event and locale calls behind plain C++ types.
 */
#include "engine/platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace Engine {

// Has to run before SDL starts its event handling, which is when the hint is read.
void SdlSystem::LeaveSignalsAlone() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

bool SdlSystem::OpenUrl(const std::string& address, std::string& error) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void SdlSystem::PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

SdlSystem::Locale SdlSystem::PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    Locale first;
    if (locales && locales[0].language) {
        first.language = locales[0].language;
        first.country = locales[0].country ? locales[0].country : "";
    }
    // The strings live inside this allocation, so they are copied out first; SDL_free accepts
    // null.
    SDL_free(locales);
    return first;
}

}  // namespace Engine
