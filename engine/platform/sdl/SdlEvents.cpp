/*
 * Keeps one program-wide list of SDL event handlers and calls them in the order they were added.
 * Handlers must not add or remove entries during a dispatch, as that would invalidate the running
 * loop.
 */
#include "engine/platform/sdl/SdlEvents.h"

#include <utility>
#include <vector>

#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

struct Handlers {
    std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> list;
    int lastId = 0;
};

Handlers& GetHandlers() {
    static Global<Handlers> handlers;
    return *handlers;
}

}  // namespace

int AddSdlEventHandler(std::function<void(const SDL_Event&)> handler) {
    Handlers& h = GetHandlers();
    // Ids start at 1, and clearing the list keeps the counter, so old ids are not reused.
    h.list.emplace_back(++h.lastId, std::move(handler));
    return h.lastId;
}

void RemoveSdlEventHandler(int id) {
    auto& list = GetHandlers().list;
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void DispatchSdlEvent(const SDL_Event& event) {
    for (auto& entry : GetHandlers().list) {
        entry.second(event);
    }
}

void ClearSdlEventHandlers() {
    GetHandlers().list.clear();
}

}  // namespace Engine
