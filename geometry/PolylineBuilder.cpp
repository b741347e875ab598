/*
 * Turns an outline into an evenly spaced polyline and keeps it until the next build. Make checks
 * its arguments, has the flattener reduce curves to vertices, measures them, picks an interval
 * count and resamples them into the kept float pairs. Each check that fails in Make ends in Fail,
 * which empties the polyline and words the message from the fault, so points, status and message
 * describe the same build. Copy only reads what was kept.
 */
#include "geometry/PolylineBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "geometry/Affine2.h"
#include "geometry/ArcLengthResampler.h"

namespace Geometry {
namespace {

// Chords stray from their curves by at most this fraction of the spacing.
constexpr double FLATNESS_PER_SPACING = 0.01;
// Room for curve chords beyond one vertex per consumed point.
constexpr size_t CURVE_VERTEX_BUDGET = 4 * static_cast<size_t>(GEOMETRY_MAX_POINTS);

bool AllFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A polyline whose points all round to one float pair would give the game no direction.
bool HasLength(const std::vector<float>& polyline) {
    for (size_t i = 2; i < polyline.size(); i += 2) {
        if (polyline[i] != polyline[0] || polyline[i + 1] != polyline[1]) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PolylineBuilder::SetSpacing(double value) {
    spacing = value;
}

int32_t PolylineBuilder::Make(const double* points, const uint32_t* commands, int32_t count,
                              float x, float y, float angle, float sx, float sy) {
    if (points == nullptr || commands == nullptr) {
        return Fail({GEOMETRY_NULL_POINTER}, count);
    }
    if (count <= 0) {
        return Fail({GEOMETRY_NO_POINTS}, count);
    }
    // The negated comparison also catches NaN, for which spacing > 0 is false; isfinite then
    // rejects infinity.
    if (!(spacing > 0) || !std::isfinite(spacing)) {
        return Fail({GEOMETRY_BAD_SPACING}, count);
    }
    if (!AllFinite({x, y, angle, sx, sy})) {
        return Fail({GEOMETRY_NOT_FINITE}, count);
    }
    const Affine2 transform(x, y, angle, sx, sy);
    // At spacing 0.01 the tolerance is 0.0001. The vertex limit is count + 1048576: a move, line
    // or close adds at most one vertex for its point, and the rest is left to curves. It bounds
    // the flattening, apart from the limit on resampled points below.
    const FlattenFault fault =
        flattener.Flatten(points, commands, count, transform, spacing * FLATNESS_PER_SPACING,
                          static_cast<size_t>(count) + CURVE_VERTEX_BUDGET);
    if (fault.status != GEOMETRY_OK) {
        return Fail(fault, count);
    }
    const std::vector<Vec2>& vertices = flattener.Vertices();
    const double length = ArcLengthResampler::Length(vertices);
    if (!(length > 0)) {
        return Fail({GEOMETRY_ZERO_LENGTH}, count);
    }
    const double intervals = ArcLengthResampler::IntervalCount(length, spacing);
    // Resampling writes intervals + 1 points, so 262143 intervals are the most that fit in 262144
    // points. Comparing as a double keeps a value too large for int32_t from reaching the cast
    // below.
    if (!(intervals < GEOMETRY_MAX_POINTS)) {
        return Fail({GEOMETRY_TOO_MANY_POINTS}, count);
    }
    ArcLengthResampler::Resample(vertices, length, static_cast<int32_t>(intervals), polyline);
    // Two vertices near 1.0 that are 1e-12 apart have a positive length in double, yet both round
    // to 1.0f, so the float pairs need a test of their own.
    if (!HasLength(polyline)) {
        return Fail({GEOMETRY_ZERO_LENGTH}, count);
    }
    status = GEOMETRY_OK;
    // The length shown is measured along the flattened vertices; the resampled points can cut
    // corners between them.
    std::snprintf(message, sizeof message, "polyline of %d points, length %g", Size(), length);
    return Size();
}

int32_t PolylineBuilder::Copy(float* output, int32_t capacity) const {
    if (output == nullptr || capacity <= 0) {
        return 0;
    }
    // Sizes count points of two floats each: capacity 10 with 4 kept points copies 4 points, which
    // is 8 floats.
    const int32_t n = std::min(capacity, Size());
    std::memcpy(output, polyline.data(), sizeof(float) * 2 * static_cast<size_t>(n));
    return n;
}

int32_t PolylineBuilder::Fail(FlattenFault fault, int32_t count) {
    polyline.clear();
    status = fault.status;
    const int c = fault.command;
    const unsigned code = fault.code;
    const size_t size = sizeof message;
    switch (fault.status) {
        case GEOMETRY_NULL_POINTER:
            std::snprintf(message, size, "points or commands is null");
            break;
        case GEOMETRY_NO_POINTS:
            std::snprintf(message, size, "point count %d is not positive", count);
            break;
        case GEOMETRY_BAD_SPACING:
            std::snprintf(message, size, "spacing %g is not positive and finite", spacing);
            break;
        case GEOMETRY_NOT_FINITE:
            // Faults raised in Make keep the default index -1, while the flattener gives the index
            // of its command, so one status leads to two messages.
            if (c < 0) {
                std::snprintf(message, size, "a transform parameter is not finite");
            } else {
                std::snprintf(message, size, "command %d has a point that is not finite", c);
            }
            break;
        case GEOMETRY_NO_START_MOVE:
            std::snprintf(message, size, "command 0 has code %u, not a move", code);
            break;
        case GEOMETRY_UNKNOWN_COMMAND:
            std::snprintf(message, size, "command %d has unknown code %u", c, code);
            break;
        case GEOMETRY_MISSING_POINTS:
            std::snprintf(message, size, "command %d (code %u) needs more points than are left", c,
                          code);
            break;
        case GEOMETRY_OUT_OF_RANGE:
            std::snprintf(message, size, "command %d has a point beyond the float range", c);
            break;
        case GEOMETRY_ZERO_LENGTH:
            std::snprintf(message, size, "the outline has no length");
            break;
        case GEOMETRY_TOO_MANY_POINTS:
            std::snprintf(message, size, "the polyline would have more than %d points",
                          GEOMETRY_MAX_POINTS);
            break;
        case GEOMETRY_OK:
            break;
    }
    return 0;
}

}  // namespace Geometry
