/*
 * Converts between Euler degrees, quaternions and look directions, with one order of axes shared
 * by both Euler conversions.
 */
#include "engine/core/Rotation.h"

#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

namespace Engine {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) {
        d += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay below
    // the upper end; -90 simply gives 270.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.9999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, y and z turn about the same axis and can't be told apart, so z is
        // fixed at 0 and y carries the whole turn.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 f = forward / len;
    // The order of the operands matters: up = +y and forward = +z must give +x.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward is parallel to up: any right-angle axis will do.
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace Engine
