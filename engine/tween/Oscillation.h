#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {

/// How a shake, punch or jump moves around its start value.
struct Oscillation {
    /// Shake: strength per axis; punch: the punch vector.
    glm::vec3 strength{0.0f};
    /// Swings (changes of direction) per second.
    float vibrato = 10;
    /// Shake: how far, in degrees, each swing may stray from a straight back-and-forth.
    float randomness = 90;
    /// Punch: size of the swings back past the start, relative to those towards the punch.
    float elasticity = 1;
    /// Shake: whole numbers only.
    bool snapping = false;
    /// Shake: the swings die down towards the end.
    bool fadeOut = true;
    /// Shake: picks the directions, so that a run is reproducible.
    uint32_t seed = 0;
    /// Jump: height and number of hops.
    float jumpPower = 0;
    int jumps = 1;

    /// Offset of a shake lasting `duration` at time `t` (0..1); 0 at both ends.
    glm::vec3 Shake(float duration, float t) const;
    /// Offset of a punch lasting `duration` at time `t` (0..1); 0 at both ends.
    glm::vec3 Punch(float duration, float t) const;
    /// Height above the straight line of a jump at time `t` (0..1).
    float JumpHeight(float t) const;

private:
    glm::vec3 ShakeWaypoint(int k, int count) const;
};

}  // namespace Engine
