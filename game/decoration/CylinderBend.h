#pragma once

#include <glm/vec3.hpp>

#include <cmath>

namespace Orvo {

/// Bends plane coordinates around a round cake surface: a point at plane x turns about the
/// vertical axis by x / radius * 0.5 radians.
class CylinderBend {
public:
    /// The turn, in radians, of everything at plane x.
    static float Angle(float x, float radius) { return x / radius * 0.5f; }
    /// (x, z) turned by `phi` about the vertical axis; y unchanged.
    static glm::vec3 Turn(const glm::vec3& v, float phi) {
        const float c = std::cos(phi), s = std::sin(phi);
        return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
    }
    /// Bends a point by the turn of its own x; a radius of 0 or less leaves it alone.
    static glm::vec3 Point(const glm::vec3& v, float radius) {
        return radius > 0 ? Turn(v, Angle(v.x, radius)) : v;
    }
};

}  // namespace Orvo
