/*
 * Keeps reset functions under one mutex and runs them in the order added.
 */
#include "game/frame/SingletonRegistry.h"

#include <mutex>
#include <vector>

namespace Orvo {
namespace {

struct Resets {
    std::mutex mutex;
    std::vector<void (*)()> functions;
};

// Built on first use, so Add may run during static initialisation.
Resets& GetResets() {
    static Resets resets;
    return resets;
}

}  // namespace

void SingletonRegistry::Add(void (*reset)()) {
    Resets& r = GetResets();
    std::lock_guard lock(r.mutex);
    r.functions.push_back(reset);
}

void SingletonRegistry::ResetAll() {
    Resets& r = GetResets();
    std::lock_guard lock(r.mutex);
    // The lock is held throughout, so a reset function must not call Add or ResetAll.
    for (auto reset : r.functions) {
        reset();
    }
}

}  // namespace Orvo
