/*
 * Exposes a graphic's colour and touch flag as fields and multiplies colour, tint, fade and group
 * opacity together.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::VisitFields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

glm::vec4 Graphic::GetVertexColor(float groupAlpha) const {
    const Color c = color * tint;
    return {c.r, c.g, c.b, c.a * fade * groupAlpha};
}

}  // namespace Engine
