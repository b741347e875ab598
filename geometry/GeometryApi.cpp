// The C entry points. Each thread has its own builder, so the spacing, the kept polyline and
// the status set by one thread are never seen or disturbed by another.
#include "geometry/PolylineBuilder.h"
#include "geometry/geometry.h"

namespace {

thread_local Geometry::PolylineBuilder builder;

}  // namespace

extern "C" {

void setSpacing(double spacing) {
    builder.SetSpacing(spacing);
}

int32_t makePolyline(const double* points, const uint32_t* commands, int32_t count, float x,
                     float y, float angle, float sx, float sy) {
    return builder.Make(points, commands, count, x, y, angle, sx, sy);
}

void getPolyline(float* output) {
    builder.Copy(output, builder.Size());
}

int32_t copyPolyline(float* output, int32_t capacity) {
    return builder.Copy(output, capacity);
}

int32_t getPolylineStatus(void) {
    return builder.Status();
}

const char* getPolylineMessage(void) {
    return builder.Message();
}
}
