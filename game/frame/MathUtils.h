#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Orvo {

/// Angle, vector and counter helpers.
class MathUtils {
public:
    /// Brings an angle in degrees into [0, 360]; 360 itself stays 360.
    static float Clamp360(float angle);
    /// v / |v|, and the zero vector for a zero vector.
    static glm::vec2 Normalized(glm::vec2 v);
    /// a + b, stopping at the ends of the 32-bit range instead of wrapping: saved counters
    /// can hold any 32-bit value.
    static int32_t SaturatingAdd(int32_t a, int32_t b);
};

}  // namespace Orvo
