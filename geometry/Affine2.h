#pragma once

#include <cmath>

#include "geometry/Vec2.h"

namespace Geometry {

/// Scale, then rotation, then translation of outline points into output space.
class Affine2 {
public:
    /// Scales by (sx, sy), rotates by angle radians (positive takes +x towards +y), then moves.
    Affine2(double x, double y, double angle, double sx, double sy)
        : offset{x, y}, cosine(std::cos(angle)), sine(std::sin(angle)), scale{sx, sy} {}

    /// Maps one outline point.
    Vec2 Apply(Vec2 p) const {
        const Vec2 s{p.x * scale.x, p.y * scale.y};
        return {cosine * s.x - sine * s.y + offset.x, sine * s.x + cosine * s.y + offset.y};
    }

private:
    Vec2 offset;
    double cosine;
    double sine;
    Vec2 scale;
};

}  // namespace Geometry
