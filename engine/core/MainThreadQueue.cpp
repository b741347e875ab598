#include "engine/core/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> running;  // swapped with `posted`; keeps its room
};

// Never destroyed: a worker thread that finishes while the process exits still finds it.
QueueState& State() {
    static QueueState* state = new QueueState;
    return *state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.posted.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    QueueState& s = State();
    if (!s.running.empty()) {
        return;  // called from inside a drained closure: the outer Drain is still running
    }
    {
        std::lock_guard lock(s.mutex);
        s.posted.swap(s.running);
    }
    // Index loop: Clear() from a closure empties the list under us.
    for (size_t i = 0; i < s.running.size(); ++i) {
        auto work = std::move(s.running[i]);
        work();
    }
    s.running.clear();
}

void MainThreadQueue::Clear() {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.posted.clear();
    s.running.clear();
}

}  // namespace Engine
