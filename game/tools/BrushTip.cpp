/*
 * Brings each segment's normals and texture coordinates to its point count on waking, dropping any
 * surplus entries.
 */
#include "game/tools/BrushTip.h"

namespace Orvo {

void BrushTip::VisitFields(Engine::FieldVisitor& v) {
    v.Field("segments", segments);
}

void BrushTip::Awake() {
    for (TipShapeSegment& segment : segments) {
        segment.normals.resize(segment.points.size(), glm::vec2(0, 1));
        segment.uvs.resize(segment.points.size(), 0.0f);
    }
}

}  // namespace Orvo
