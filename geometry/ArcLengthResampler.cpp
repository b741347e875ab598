/*
 * Measures a polyline, picks how many equal intervals cover it, and places points by walking its
 * segments once. Callers run Length, then IntervalCount, then Resample with the same vertices and
 * length, because each target position is a fraction of that length.
 */
#include "geometry/ArcLengthResampler.h"

#include <algorithm>
#include <cmath>

namespace Geometry {
namespace {

// Keeps a length that is a whole number of spacings, up to rounding, at that many intervals.
constexpr double INTERVAL_SLACK = 1e-9;

void Emit(Vec2 p, std::vector<float>& out) {
    out.push_back(static_cast<float>(p.x));
    out.push_back(static_cast<float>(p.y));
}

}  // namespace

double ArcLengthResampler::Length(const std::vector<Vec2>& vertices) {
    double length = 0;
    for (size_t i = 1; i < vertices.size(); ++i) {
        length += Distance(vertices[i - 1], vertices[i]);
    }
    return length;
}

double ArcLengthResampler::IntervalCount(double length, double spacing) {
    // Length 1.0 at spacing 0.3 gives ceil(3.33) = 4 intervals of 0.25. The result stays a double
    // so that a caller can check a huge count against its limit before casting it to an integer.
    return std::max(1.0, std::ceil(length / spacing - INTERVAL_SLACK));
}

void ArcLengthResampler::Resample(const std::vector<Vec2>& vertices, double length,
                                  int32_t intervals, std::vector<float>& out) {
    out.clear();
    out.reserve(2 * (static_cast<size_t>(intervals) + 1));
    Emit(vertices.front(), out);
    const double step = length / intervals;
    size_t segment = 1;
    double segmentStart = 0;
    double segmentLength = Distance(vertices[0], vertices[1]);
    for (int32_t k = 1; k < intervals; ++k) {
        const double target = k * step;
        // Targets only grow, so the walk never returns to an earlier segment.
        while (segmentStart + segmentLength < target && segment + 1 < vertices.size()) {
            segmentStart += segmentLength;
            ++segment;
            segmentLength = Distance(vertices[segment - 1], vertices[segment]);
        }
        // Rounding can put a target just past the last segment's end; the clamp keeps the point on
        // the segment.
        const double t = std::clamp((target - segmentStart) / segmentLength, 0.0, 1.0);
        Emit(Lerp(vertices[segment - 1], vertices[segment], t), out);
    }
    Emit(vertices.back(), out);
}

}  // namespace Geometry
