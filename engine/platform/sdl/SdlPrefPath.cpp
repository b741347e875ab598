/*
 * Copies the folder name SDL allocated, frees the original with SDL_free and turns null into an
 * empty string.
 */
#include "engine/platform/sdl/SdlPrefPath.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

namespace Engine {

std::string SdlPrefPath(const char* organisation, const char* app) {
    char* path = SDL_GetPrefPath(organisation, app);
    if (path == nullptr) {
        return {};
    }
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace Engine
