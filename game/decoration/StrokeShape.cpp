#include "game/decoration/StrokeShape.h"

#include <glm/geometric.hpp>

namespace Orvo {
namespace {

// Turns sharper than 45° get a fan about the corner.
constexpr float CORNER_COSINE = 0.70710677f;
// How far above -1 the dot of a reversal's rounded directions may land.
constexpr float REVERSAL_SLACK = 1e-6f;
// Below this length a blend of two directions has lost its own direction.
constexpr float DEGENERATE_BLEND = 1e-6f;

}  // namespace

int StrokeShape::CornerRings(glm::vec2 from, glm::vec2 to) {
    const float dot = glm::dot(to, from);
    if (!(dot < CORNER_COSINE)) {
        return 0;
    }
    // The rounded unit vectors of an exact reversal give a dot a little either side of -1:
    // outside acos's domain, or just inside it and one section short. Both are the full fan.
    if (dot <= -1 + REVERSAL_SLACK) {
        return FULL_FAN;
    }
    return static_cast<int>(std::acos(dot) / std::numbers::pi_v<float> * FULL_FAN);
}

// Half way round a reversal the blend vanishes; the section then faces across the path (to
// the left of `from`), as it does in the limit of a turn just short of 180°, instead of
// folding onto the centre line.
glm::vec2 StrokeShape::FanDirection(glm::vec2 from, glm::vec2 to, float t) {
    const glm::vec2 blend = from + (to - from) * t;
    const float m = glm::length(blend);
    return m > DEGENERATE_BLEND ? blend / m : glm::vec2(-from.y, from.x);
}

}  // namespace Orvo
