#include "engine/platform/sdl/SdlEvents.h"

#include <vector>

#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

std::vector<std::function<void(const SDL_Event&)>>& Handlers() {
    static Global<std::vector<std::function<void(const SDL_Event&)>>> handlers;
    return *handlers;
}

}  // namespace

void AddSdlEventHandler(std::function<void(const SDL_Event&)> handler) {
    Handlers().push_back(std::move(handler));
}

void DispatchSdlEvent(const SDL_Event& event) {
    for (auto& handler : Handlers()) {
        handler(event);
    }
}

void ClearSdlEventHandlers() {
    Handlers().clear();
}

}  // namespace Engine
