#include "engine/platform/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"

namespace Engine {

MainThreadQueue::MainThreadQueue() {
    pending.reserve(64);
    running.reserve(64);
}

MainThreadQueue& MainThreadQueue::Main() {
    static Global<MainThreadQueue> queue;
    return *queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    if (draining) {
        return;  // a drain from inside posted work: the outer drain is still walking the list
    }
    {
        std::lock_guard lock(mutex);
        if (pending.empty()) {
            return;
        }
        running.swap(pending);
    }
    draining = true;
    for (auto& work : running) {
        // Posted work comes from callers' callbacks; one failure must not drop the rest.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("MAIN: posted work failed: {}", e.what());
        }
    }
    running.clear();
    draining = false;
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex);
    return pending.size();
}

}  // namespace Engine

namespace Engine {

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex);
    pending.clear();
}

}  // namespace Engine
