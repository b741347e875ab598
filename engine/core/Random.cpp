#include "engine/core/Random.h"

#include <random>

#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

// mt19937 is fully specified by the standard, so a seed gives the same stream everywhere;
// the standard distributions are not, which is why the conversions below are our own.
std::mt19937& Stream() {
    static Global<std::mt19937> stream;
    return *stream;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    Stream().seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

float Random::value() {
    constexpr double MAX = static_cast<double>(std::mt19937::max());
    return static_cast<float>(static_cast<double>(Stream()()) / MAX);
}

float Random::Range(float min, float max) {
    // This form hits both ends exactly at t = 0 and t = 1.
    const float t = value();
    return min * (1.0f - t) + max * t;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t pick = (static_cast<uint64_t>(Stream()()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(pick));
}

}  // namespace Engine
