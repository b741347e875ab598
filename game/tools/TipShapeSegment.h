#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/FieldVisitor.h"

namespace Orvo {

/// One open polyline of a tip's cross-section: x across the path (positive to the left of
/// travel), y out of the surface; a normal and a texture coordinate per point.
struct TipShapeSegment {
    std::vector<glm::vec2> points;
    /// Used as they are (not normalised).
    std::vector<glm::vec2> normals;
    std::vector<float> uvs;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("points", points);
        v.Field("normals", normals);
        v.Field("uvs", uvs);
    }
};

}  // namespace Orvo
