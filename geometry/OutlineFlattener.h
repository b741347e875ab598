#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Affine2.h"
#include "geometry/Vec2.h"
#include "geometry/geometry.h"

namespace Geometry {

/// Why a build stopped: the status, and the index and code of the command at fault (-1: none).
struct FlattenFault {
    GeometryStatus status = GEOMETRY_OK;
    int32_t command = -1;
    uint32_t code = 0;
};

/// Walks an outline's commands, transforms its points and replaces each curve by short chords.
class OutlineFlattener {
public:
    /// Number of points a command code consumes, 0 for an unknown code.
    static int32_t PointsOf(uint32_t code);

    /// Flattens the outline into Vertices(), every chord within tolerance of its curve; fails
    /// with GEOMETRY_TOO_MANY_POINTS once more than maxVertices would be needed.
    FlattenFault Flatten(const double* points, const uint32_t* commands, int32_t count,
                         const Affine2& transform, double tolerance, size_t maxVertices);

    /// The start point, then the end of every chord of non-zero length, in drawing order.
    const std::vector<Vec2>& Vertices() const { return vertices; }

private:
    void AddVertex(Vec2 p);
    void AddCubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int depth);

    std::vector<Vec2> vertices;
    double tolerance = 0;
};

}  // namespace Geometry
