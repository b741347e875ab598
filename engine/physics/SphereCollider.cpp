/*
 * Describes a ball by its unscaled radius and visits the shared collider fields before its own.
 */
#include "engine/physics/SphereCollider.h"

namespace Engine {

ColliderShape SphereCollider::GetShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius;
    return s;
}

void SphereCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("radius", radius);
}

}  // namespace Engine
