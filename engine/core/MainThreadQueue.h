#pragma once

#include <functional>

namespace Engine {

/// Work handed over from other threads (outside clients' completions) to run on the main
/// thread. Post from any thread; Drain once per frame on the main thread.
class MainThreadQueue {
public:
    /// Queues `work` for the next Drain; safe from any thread.
    static void Post(std::function<void()> work);
    /// Runs, in order, everything posted before this call; work posted meanwhile waits for
    /// the next Drain.
    static void Drain();
    /// Forgets everything queued (main thread: a new run, or a test).
    static void Clear();
};

}  // namespace Engine
