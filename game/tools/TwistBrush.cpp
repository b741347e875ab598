/*
 * Sweeps a tip's cross-section along a path while turning it in proportion to the distance
 * travelled. Each Append adds one ring of vertices, segment by segment, and has Stitch join each
 * segment after its points are in.
 */
#include "game/tools/TwistBrush.h"

#include <cmath>
#include <numbers>

#include "game/tools/BrushMaterial.h"
#include "game/tools/BrushTip.h"

namespace Orvo {

void TwistBrush::VisitFields(Engine::FieldVisitor& v) {
    Brush::VisitFields(v);
    v.Field("twist", twist);
}

void TwistBrush::Append(float width, glm::vec2 position, glm::vec2 direction, float length) {
    // With twist 1, a length of 0.25 gives a quarter turn.
    const float a = length * std::numbers::pi_v<float> * 2 * twist;
    const float s = std::sin(a), c = std::cos(a);
    const float h = GetTipSize();
    BrushMaterial* m = GetMaterial();
    for (const TipShapeSegment& segment : GetTip()->segments) {
        for (size_t i = 0; i < segment.points.size(); ++i) {
            const glm::vec2 p = segment.points[i];
            const glm::vec2 n = i < segment.normals.size() ? segment.normals[i] : glm::vec2(0, 1);
            const float uv = i < segment.uvs.size() ? segment.uvs[i] : 0.0f;
            // Points are taken relative to the centre line at height h, turned, then raised again
            // by h * width. At angle 0 this cancels out and z is -p.y * width, as negative z
            // points out of the surface.
            const float qx = p.x * width, qy = (p.y - h) * width;
            const float x = qx * c - qy * s;
            const float z = -(h * width + qx * s + qy * c);
            const float nx = n.x * c - n.y * s;
            const float nz = -(n.x * s + n.y * c);
            m->AddVertex(position.x - direction.y * x, position.y + direction.x * x, z,
                         -direction.y * nx, direction.x * nx, nz, length, uv, CurrentBrush());
        }
        Stitch(segment.points.size());
    }
}

}  // namespace Orvo
