#include "game/frame/MathUtils.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvo {

float MathUtils::Clamp360(float angle) {
    // The loops below would never end for infinities, and would crawl or stall (360 below
    // the float spacing) for huge angles, so those are reduced first. An exact positive
    // multiple of 360 ends at 360, as the loops leave it.
    if (!std::isfinite(angle)) {
        return angle;
    }
    constexpr float FAR = 36000.0f;
    if (std::fabs(angle) > FAR) {
        const float reduced = std::fmod(angle, 360.0f);
        angle = reduced == 0 && angle > 0 ? 360.0f : reduced;
    }
    while (angle < 0) {
        angle += 360;
    }
    while (angle > 360) {
        angle -= 360;
    }
    return angle;
}

glm::vec2 MathUtils::Normalized(glm::vec2 v) {
    const float m = glm::length(v);
    return m > 0 ? v / m : glm::vec2(0.0f);
}

int32_t MathUtils::SaturatingAdd(int32_t a, int32_t b) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace Orvo
