#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Vec2.h"

namespace Geometry {

/// Places points evenly by arc length along a polyline.
class ArcLengthResampler {
public:
    /// Length of the polyline through the vertices.
    static double Length(const std::vector<Vec2>& vertices);

    /// Fewest equal intervals, each no longer than spacing, that cover length (at least 1).
    static double IntervalCount(double length, double spacing);

    /// Writes intervals + 1 points as float (x, y) pairs into out: the polyline's first
    /// vertex, points every length / intervals along it, and its last vertex.
    static void Resample(const std::vector<Vec2>& vertices, double length, int32_t intervals,
                         std::vector<float>& out);
};

}  // namespace Geometry
