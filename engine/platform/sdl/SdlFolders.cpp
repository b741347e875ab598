#include "engine/platform/sdl/SdlFolders.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

namespace Engine {
namespace {

// SDL hands out folder names it allocated; null when it has none.
std::string Take(char* path) {
    if (path == nullptr) {
        return {};
    }
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace

std::string SdlFolders::PrefPath(const char* organisation, const char* app) {
    return Take(SDL_GetPrefPath(organisation, app));
}

std::string SdlFolders::BasePath() {
    return Take(SDL_GetBasePath());
}

}  // namespace Engine
