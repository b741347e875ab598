/*
 * Computes shake, punch and jump offsets from normalised time and the struct's own fields, so
 * equal inputs give equal results and no state is kept between frames. A shake blends between
 * hashed waypoints, a punch follows a damped sine wave, and a jump repeats a parabola.
 */
#include "engine/tween/Oscillation.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float PI = 3.14159265358979f;

uint32_t Hash(uint32_t seed, uint32_t k) {
    uint32_t x = seed ^ (k * 0x9E3779B9u);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float Unit(uint32_t h) {
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

glm::vec3 RandomDirection(uint32_t seed, uint32_t k) {
    const float z = 2 * Unit(Hash(seed, 2 * k)) - 1;
    const float phi = 2 * PI * Unit(Hash(seed, 2 * k + 1));
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

int SwingCount(float vibrato, float duration, int minimum) {
    return std::max(minimum, static_cast<int>(vibrato * duration));
}

}  // namespace

glm::vec3 Oscillation::ShakeWaypoint(int k, int count) const {
    if (k <= 0 || k >= count) {
        return glm::vec3(0.0f);
    }
    // Swings alternate about one random axis; each strays from it by up to `randomness`.
    const glm::vec3 axis = RandomDirection(seed, 0) * (k % 2 ? 1.0f : -1.0f);
    glm::vec3 side = glm::cross(axis, RandomDirection(seed, static_cast<uint32_t>(k)));
    const float sideLength = glm::length(side);
    // A direction nearly parallel to the axis leaves almost no cross product, so a fixed side
    // avoids dividing by it.
    side = sideLength > 1e-4f ? side / sideLength : glm::vec3(0, 1, 0);
    const float angle = glm::radians(randomness) * (2 * Unit(Hash(seed ^ 0x51ED27u, k)) - 1);
    const glm::vec3 direction = glm::angleAxis(angle, side) * axis;
    const float fade = fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(count) : 1;
    glm::vec3 offset = direction * strength * fade;
    if (snapping) {
        offset = glm::round(offset);
    }
    return offset;
}

glm::vec3 Oscillation::Shake(float duration, float t) const {
    // Needs at least 2 swings: waypoints 0 and `count` are zero, so a single swing would not move.
    const int count = SwingCount(vibrato, duration, 2);
    const float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count);
    // At t = 1, f equals count; capping k makes the blend end exactly on the last waypoint.
    const int k = std::min(static_cast<int>(f), count - 1);
    return glm::mix(ShakeWaypoint(k, count), ShakeWaypoint(k + 1, count),
                    f - static_cast<float>(k));
}

glm::vec3 Oscillation::Punch(float duration, float t) const {
    const int count = SwingCount(vibrato, duration, 1);
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Each swing is half a sine wave: vibrato 10 over 0.5 s gives 5, of which the second and
    // fourth are negative.
    float wave = std::sin(PI * static_cast<float>(count) * clamped);
    if (wave < 0) {
        wave *= elasticity;
    }
    return strength * wave * (1 - clamped);
}

float Oscillation::JumpHeight(float t) const {
    if (t <= 0 || t >= 1 || jumps <= 0) {
        return 0;
    }
    const float f = t * static_cast<float>(jumps);
    const float u = f - std::floor(f);
    // u * (1 - u) peaks at 0.25, so the factor 4 makes each hop `jumpPower` high.
    return jumpPower * 4 * u * (1 - u);
}

}  // namespace Engine
