#pragma once

#include <cstdint>

namespace Engine {

/// The one random stream of the game; seeded once (--seed) so that runs repeat exactly.
/// Main thread only.
class Random {
public:
    /// Restarts the stream from `seed`.
    static void InitState(uint64_t seed);
    /// A float in [0, 1], both ends included.
    static float value();
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An int in [min, max); `min` when the range is empty.
    static int Range(int min, int max);
};

}  // namespace Engine
