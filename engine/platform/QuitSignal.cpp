#include "engine/platform/QuitSignal.h"

#include <SDL_hints.h>

#include <atomic>
#include <csignal>

namespace Engine {

namespace {

std::atomic<bool> requested{false};

extern "C" void OnQuitSignal(int) {
    requested.store(true, std::memory_order_relaxed);
}

}  // namespace

void QuitSignal::Install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignal::Requested() {
    return requested.load(std::memory_order_relaxed);
}

}  // namespace Engine
