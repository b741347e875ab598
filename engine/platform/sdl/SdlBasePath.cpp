/*
 * Copies the path SDL allocated into a string, then releases it with SDL_free.
 */
#include "engine/platform/sdl/SdlBasePath.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

namespace Engine {

std::string SdlBasePath() {
    char* path = SDL_GetBasePath();
    if (path == nullptr) {
        return {};
    }
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace Engine
