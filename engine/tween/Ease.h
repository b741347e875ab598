#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// Named easing curves. The values are stored in prefabs; keep them stable.
enum class Ease : uint8_t {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    OutQuint = 7,
    InBack = 8,
    OutBack = 9,
    InOutBack = 10,
    OutBounce = 11,
    OutElastic = 12,
};

/// A custom curve (AnimationCurve-like): maps time 0..1 to progress, 0 at 0 and 1 at 1.
using EaseFunction = std::function<float(float)>;

/// Progress of a named curve at time `t` in 0..1 (Back and Elastic overshoot 1).
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
