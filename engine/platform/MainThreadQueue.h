#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Work handed from other threads to the main thread; the frame loop drains it once a frame.
class MainThreadQueue {
public:
    MainThreadQueue();

    /// The queue the frame loop drains.
    static MainThreadQueue& Main();

    /// Queues `work` for the next Drain; safe from any thread.
    void Post(std::function<void()> work);
    /// Runs, in order, everything posted before this call; work posted meanwhile (also by the
    /// work itself) waits for the next drain. Main thread only; allocates nothing when idle.
    void Drain();
    /// Work waiting for the next drain.
    size_t Pending() const;
    /// Drops waiting work without running it (a new run, tests).
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;
    bool draining = false;
};

}  // namespace Engine
