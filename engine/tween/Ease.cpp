/*
 * Maps linear progress `t` to eased progress, with each curve going from 0 at the start to 1 at
 * the end. Input is not clamped here except in the elastic curve, and the back and elastic curves
 * leave the 0..1 range on their way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float PI = 3.14159265358979f;

// Four parabolas that meet at 1. The second, for example, dips to 0.75 at t = 1.5 / d and is back
// at 0.75 + 0.25 = 1 at t = 2 / d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula gives about 1.0005 at t = 1, so the ends are pinned to exact values.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * PI / 3)) + 1;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    const float u = t - 1;  // time measured back from the end
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return u * u * u + 1;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 + 4 * u * u * u;
        case Ease::OutQuint:
            return u * u * u * u * u + 1;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives about -0.088.
            return t * t * ((BACK + 1) * t - BACK);
        case Ease::OutBack:
            return 1 + u * u * ((BACK + 1) * u + BACK);
        case Ease::InOutBack: {
            const float s = 2 * t;
            if (s < 1) {
                return s * s * ((BACK_IN_OUT + 1) * s - BACK_IN_OUT) / 2;
            }
            // Runs from -1 to 0 over the second half; both halves give 0.5 where they meet.
            const float v = s - 2;
            return (v * v * ((BACK_IN_OUT + 1) * v + BACK_IN_OUT) + 2) / 2;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            return OutElastic(t);
    }
    return t;
}

}  // namespace Engine
