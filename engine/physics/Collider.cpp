/*
 * Ties a collider to the physics world: enabling adds it to the current world, if there is one,
 * and disabling removes it from the world it is in.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Rigidbody* Collider::GetAttachedRigidbody() const {
    return world ? world->AttachedBody(this) : nullptr;
}

void Collider::VisitFields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger);
    v.Field("center", center);
}

void Collider::OnEnable() {
    if (PhysicsWorld::HasCurrent()) {
        PhysicsWorld::Current().Add(this);
    }
}

void Collider::OnDisable() {
    if (world) {
        world->Remove(this);
    }
}

}  // namespace Engine
