// Polyline library: turns vector outlines (moves, lines, quadratic and cubic Bezier curves,
// closes) into polylines resampled by arc length at an even spacing. Plain C interface (C99);
// the encoding, the transform and every failure are described in geometry/README.md.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Command codes of an outline; each consumes the number of points given beside it.
typedef enum GeometryCommand {
    GEOMETRY_MOVE = 0,       // 1 point: starts a subpath there (inside an outline: a bridge)
    GEOMETRY_LINE = 1,       // 1 point: end
    GEOMETRY_QUADRATIC = 2,  // 2 points: control, end
    GEOMETRY_CUBIC = 3,      // 3 points: first control, second control, end
    GEOMETRY_CLOSE = 4       // 1 point: the subpath start written again
} GeometryCommand;

/// Outcome of the last makePolyline on the calling thread.
typedef enum GeometryStatus {
    GEOMETRY_OK = 0,
    GEOMETRY_NULL_POINTER = 1,     // points or commands is null
    GEOMETRY_NO_POINTS = 2,        // count is zero or negative
    GEOMETRY_BAD_SPACING = 3,      // the spacing is not positive and finite
    GEOMETRY_NOT_FINITE = 4,       // a point or a transform parameter is NaN or infinite
    GEOMETRY_NO_START_MOVE = 5,    // the first command is not a move
    GEOMETRY_UNKNOWN_COMMAND = 6,  // a command code is none of GeometryCommand
    GEOMETRY_MISSING_POINTS = 7,   // a command needs more points than are left
    GEOMETRY_OUT_OF_RANGE = 8,     // a transformed point does not fit a 32-bit float
    GEOMETRY_ZERO_LENGTH = 9,      // the transformed outline has no length
    GEOMETRY_TOO_MANY_POINTS = 10  // the polyline would exceed GEOMETRY_MAX_POINTS
} GeometryStatus;

/// Most points one polyline may have.
#define GEOMETRY_MAX_POINTS 262144
/// Spacing in force on a thread that has not called setSpacing.
#define GEOMETRY_DEFAULT_SPACING 0.01

/// Sets the distance between consecutive polyline points for the next makePolyline calls.
void setSpacing(double spacing);

/// Builds the polyline of an outline and keeps it; returns its number of points, 0 on failure.
/// points: count (x, y) pairs; commands: as many codes as it takes to consume the points.
int32_t makePolyline(const double* points, const uint32_t* commands, int32_t count, float x,
                     float y, float angle, float sx, float sy);

/// Copies the kept polyline, as (x, y) pairs, into output, which must hold that many points.
void getPolyline(float* output);

/// Copies at most capacity points of the kept polyline into output; returns how many it copied.
int32_t copyPolyline(float* output, int32_t capacity);

/// Returns the GeometryStatus of the last makePolyline on the calling thread.
int32_t getPolylineStatus(void);

/// Returns a one-line description of that outcome, valid until the next makePolyline.
const char* getPolylineMessage(void);

#ifdef __cplusplus
}
#endif
