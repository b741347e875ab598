#include "engine/platform/QuitSignal.h"

#include <atomic>
#include <csignal>

#include "engine/platform/sdl/SdlSystem.h"

namespace Engine {

namespace {

std::atomic<bool> requested{false};

extern "C" void OnQuitSignal(int) {
    requested.store(true, std::memory_order_relaxed);
}

}  // namespace

void QuitSignal::Install() {
    SdlSystem::LeaveSignalsAlone();
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignal::Requested() {
    return requested.load(std::memory_order_relaxed);
}

}  // namespace Engine
