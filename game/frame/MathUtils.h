#pragma once

#include <glm/vec2.hpp>

namespace Orvo {

/// Angle and vector helpers.
class MathUtils {
public:
    /// Brings an angle in degrees into [0, 360]; 360 itself stays 360.
    static float Clamp360(float angle);
    /// v / |v|, and the zero vector for a zero vector.
    static glm::vec2 Normalized(glm::vec2 v);
};

}  // namespace Orvo
