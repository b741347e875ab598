/*
 * Describes a box to the physics code, unscaled, and shows its size to field visitors.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

ColliderShape BoxCollider::GetShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size;
    return s;
}

void BoxCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("size", size);
}

}  // namespace Engine
