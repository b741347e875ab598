#pragma once

namespace Orvo {

/// Knows every service type's static singleton state, so that a test (which runs a fresh
/// SceneRuntime) can start from a clean slate.
class SingletonRegistry {
public:
    /// Remembers the reset function of one service type (called by Singleton<T>).
    static void Add(void (*reset)());
    /// Forgets the stored instance and the shut-down flag of every service type seen so far.
    static void ResetAll();
};

}  // namespace Orvo
