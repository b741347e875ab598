/*
 * Routes a body's velocities to its physics world while it has one and to its own fields
 * otherwise. Enabling joins the current world, if any; disabling leaves through the stored
 * pointer, as another world may be current by then.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

glm::vec3 Rigidbody::GetVelocity() const {
    return world ? world->GetVelocity(*this) : velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    // Stored in either case, so the field has a value whenever there is no world to ask.
    velocity = value;
    if (world) {
        world->SetVelocity(*this, value);
    }
}

glm::vec3 Rigidbody::GetAngularVelocity() const {
    return world ? world->GetAngularVelocity(*this) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    angularVelocity = value;
    if (world) {
        world->SetAngularVelocity(*this, value);
    }
}

// The velocities are not visited, only the settings.
void Rigidbody::VisitFields(FieldVisitor& v) {
    v.Field("mass", mass);
    v.Field("drag", drag);
    v.Field("angularDrag", angularDrag);
    v.Field("useGravity", useGravity);
    v.Field("isKinematic", isKinematic);
    v.Field("constraints", constraints);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld::HasCurrent()) {
        PhysicsWorld::Current().Add(this);
    }
}

void Rigidbody::OnDisable() {
    if (world) {
        world->Remove(this);
    }
}

}  // namespace Engine
