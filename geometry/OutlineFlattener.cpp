#include "geometry/OutlineFlattener.h"

#include <cfloat>
#include <cmath>

namespace Geometry {
namespace {

// Bounds the work on a curve that cannot get flat within the tolerance (huge against the
// spacing): at most 2^16 chords per curve.
constexpr int MAX_DEPTH = 16;

// Whether p lies within the tolerance of the segment a-b, compared in squares so that the
// test, run for every piece of every curve, needs neither a square root nor a division.
bool NearSegment(Vec2 p, Vec2 a, Vec2 b, double toleranceSquared) {
    const Vec2 ab = b - a;
    const Vec2 ap = p - a;
    const double lengthSquared = Dot(ab, ab);
    const double along = Dot(ap, ab);
    if (along <= 0 || lengthSquared == 0) {
        return Dot(ap, ap) <= toleranceSquared;
    }
    if (along >= lengthSquared) {
        const Vec2 bp = p - b;
        return Dot(bp, bp) <= toleranceSquared;
    }
    const double cross = ap.x * ab.y - ap.y * ab.x;
    return cross * cross <= toleranceSquared * lengthSquared;
}

bool FitsFloat(Vec2 p) {
    return std::abs(p.x) <= FLT_MAX && std::abs(p.y) <= FLT_MAX;
}

}  // namespace

int32_t OutlineFlattener::PointsOf(uint32_t code) {
    switch (code) {
        case GEOMETRY_MOVE:
        case GEOMETRY_LINE:
        case GEOMETRY_CLOSE:
            return 1;
        case GEOMETRY_QUADRATIC:
            return 2;
        case GEOMETRY_CUBIC:
            return 3;
        default:
            return 0;
    }
}

FlattenFault OutlineFlattener::Flatten(const double* points, const uint32_t* commands,
                                       int32_t count, const Affine2& transform, double tol,
                                       size_t maxVertices) {
    vertices.clear();
    tolerance = tol;
    Vec2 subpathStart;
    int32_t next = 0;
    // Every command consumes at least one point, so no more than count commands are read.
    for (int32_t i = 0; next < count; ++i) {
        const uint32_t code = commands[i];
        const int32_t needed = PointsOf(code);
        if (needed == 0) {
            return {GEOMETRY_UNKNOWN_COMMAND, i, code};
        }
        if (i == 0 && code != GEOMETRY_MOVE) {
            return {GEOMETRY_NO_START_MOVE, i, code};
        }
        if (needed > count - next) {
            return {GEOMETRY_MISSING_POINTS, i, code};
        }
        Vec2 p[3];
        for (int32_t k = 0; k < needed; ++k) {
            const size_t at = 2 * static_cast<size_t>(next + k);
            const Vec2 raw{points[at], points[at + 1]};
            if (!std::isfinite(raw.x) || !std::isfinite(raw.y)) {
                return {GEOMETRY_NOT_FINITE, i, code};
            }
            p[k] = transform.Apply(raw);
            if (!FitsFloat(p[k])) {
                return {GEOMETRY_OUT_OF_RANGE, i, code};
            }
        }
        next += needed;

        if (i == 0) {
            vertices.push_back(p[0]);
            subpathStart = p[0];
            continue;
        }
        const Vec2 current = vertices.back();
        switch (code) {
            case GEOMETRY_MOVE:
                // One stroke cannot jump: a later subpath is reached along a straight bridge.
                AddVertex(p[0]);
                subpathStart = p[0];
                break;
            case GEOMETRY_LINE:
                AddVertex(p[0]);
                break;
            case GEOMETRY_QUADRATIC:
                // Degree elevation: the same curve as a cubic.
                AddCubic(current, Lerp(current, p[0], 2.0 / 3.0), Lerp(p[1], p[0], 2.0 / 3.0), p[1],
                         0);
                break;
            case GEOMETRY_CUBIC:
                AddCubic(current, p[0], p[1], p[2], 0);
                break;
            case GEOMETRY_CLOSE:
                AddVertex(subpathStart);
                break;
        }
        if (vertices.size() > maxVertices) {
            return {GEOMETRY_TOO_MANY_POINTS, i, code};
        }
    }
    return {};
}

void OutlineFlattener::AddVertex(Vec2 p) {
    if (p != vertices.back()) {
        vertices.push_back(p);
    }
}

void OutlineFlattener::AddCubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int depth) {
    // The curve lies in the hull of its control points, so it strays from the chord p0-p3 by
    // no more than the farther inner control point does.
    const double toleranceSquared = tolerance * tolerance;
    if (depth >= MAX_DEPTH ||
        (NearSegment(p1, p0, p3, toleranceSquared) && NearSegment(p2, p0, p3, toleranceSquared))) {
        AddVertex(p3);
        return;
    }
    const Vec2 p01 = Lerp(p0, p1, 0.5);
    const Vec2 p12 = Lerp(p1, p2, 0.5);
    const Vec2 p23 = Lerp(p2, p3, 0.5);
    const Vec2 p012 = Lerp(p01, p12, 0.5);
    const Vec2 p123 = Lerp(p12, p23, 0.5);
    const Vec2 middle = Lerp(p012, p123, 0.5);
    AddCubic(p0, p01, p012, middle, depth + 1);
    AddCubic(middle, p123, p23, p3, depth + 1);
}

}  // namespace Geometry
