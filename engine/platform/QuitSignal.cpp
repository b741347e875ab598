/*
 * Gathers two sources of a quit, process signals and the game's own Request, into one atomic flag
 * to be polled. Only Request fills in a code and message, so a run ended by a signal alone reports
 * 0 and an empty text.
 */
#include "engine/platform/QuitSignal.h"

#include <atomic>
#include <csignal>

#include "engine/core/ProgramState.h"
#include "engine/platform/sdl/SdlSystem.h"

namespace Engine {

namespace {

// Set from the signal handler: lock-free, so safe there.
Global<std::atomic<bool>> requested;
static_assert(std::atomic<bool>::is_always_lock_free);

struct GameRequest {
    int exitCode = 0;
    std::string message;
};

GameRequest& Game() {
    static Global<GameRequest> request;
    return *request;
}

// A signal can interrupt the program anywhere, so the handler only sets the flag and neither
// locks, allocates nor logs.
extern "C" void OnQuitSignal(int) {
    requested->store(true, std::memory_order_relaxed);
}

}  // namespace

void QuitSignal::Install() {
    SdlSystem::LeaveSignalsAlone();
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignal::Requested() {
    return requested->load(std::memory_order_relaxed);
}

void QuitSignal::Request(int exitCode, std::string_view message) {
    Game() = {exitCode, std::string(message)};
    requested->store(true, std::memory_order_relaxed);
}

int QuitSignal::ExitCode() {
    return Game().exitCode;
}

const std::string& QuitSignal::Message() {
    return Game().message;
}

}  // namespace Engine
