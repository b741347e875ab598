#pragma once

#include <SDL_events.h>

#include <functional>

namespace Engine {

/// The window's event pump hands every SDL event to each handler in order of registration
/// (input, the window's own resize handling, audio device changes…). Returns the handler's id.
int AddSdlEventHandler(std::function<void(const SDL_Event&)> handler);
/// Stops handing events to the handler with this id (one that outlives nothing it points at).
void RemoveSdlEventHandler(int id);
void DispatchSdlEvent(const SDL_Event& event);
void ClearSdlEventHandlers();

}  // namespace Engine
