/*
 * Describes a capsule to the physics code in unscaled units and shows its settings to field
 * visitors; BulletShape applies the scale and treats a direction outside 0 to 2 as y.
 */
#include "engine/physics/CapsuleCollider.h"

namespace Engine {

ColliderShape CapsuleCollider::GetShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

void CapsuleCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("radius", radius);
    v.Field("height", height);
    v.Field("direction", direction);
}

}  // namespace Engine
