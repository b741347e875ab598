/*
 * Passes a failed assertion to the installed handler and then returns, so the caller's code runs
 * on; without a handler it logs the failure and aborts the process.
 */
#include "engine/core/Assert.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

std::function<void(std::string_view)>& Handler() {
    static Global<std::function<void(std::string_view)>> handler;
    return *handler;
}

}  // namespace

void AssertionFailed(std::string_view what) {
    if (Handler()) {
        Handler()(what);
        return;
    }
    Log::Error("ASSERT: {}", what);
    std::abort();
}

void SetAssertionHandler(std::function<void(std::string_view)> handler) {
    Handler() = std::move(handler);
}

}  // namespace Engine
