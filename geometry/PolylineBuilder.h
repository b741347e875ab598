#pragma once

#include <cstdint>
#include <vector>

#include "geometry/OutlineFlattener.h"
#include "geometry/geometry.h"

namespace Geometry {

/// The library's state: the spacing, the last polyline built and why the last build ended.
class PolylineBuilder {
public:
    /// Sets the spacing for later builds; a bad one makes them fail with GEOMETRY_BAD_SPACING.
    void SetSpacing(double spacing);

    /// Builds and keeps the polyline of an outline; returns its point count, 0 on failure.
    int32_t Make(const double* points, const uint32_t* commands, int32_t count, float x, float y,
                 float angle, float sx, float sy);

    /// Copies at most capacity kept points into output; returns how many it copied.
    int32_t Copy(float* output, int32_t capacity) const;

    /// Number of kept points (0 after a failed build).
    int32_t Size() const { return static_cast<int32_t>(polyline.size() / 2); }
    GeometryStatus Status() const { return status; }
    /// One line describing the last build's outcome.
    const char* Message() const { return message; }

private:
    /// Drops the kept polyline and records why; returns 0, the failed build's point count.
    int32_t Fail(FlattenFault fault, int32_t count);

    double spacing = GEOMETRY_DEFAULT_SPACING;
    OutlineFlattener flattener;
    std::vector<float> polyline;
    GeometryStatus status = GEOMETRY_OK;
    char message[128] = "no polyline built yet";
};

}  // namespace Geometry
