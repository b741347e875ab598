#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

glm::vec3 Rigidbody::GetVelocity() const {
    if (!native) {
        return velocity;
    }
    const btVector3& v = native->getLinearVelocity();
    return {v.x(), v.y(), v.z()};
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    velocity = value;
    if (native) {
        native->setLinearVelocity({value.x, value.y, value.z});
    }
}

glm::vec3 Rigidbody::GetAngularVelocity() const {
    if (!native) {
        return angularVelocity;
    }
    const btVector3& v = native->getAngularVelocity();
    return {v.x(), v.y(), v.z()};
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    angularVelocity = value;
    if (native) {
        native->setAngularVelocity({value.x, value.y, value.z});
    }
}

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
