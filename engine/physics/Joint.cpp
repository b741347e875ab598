/*
 * Adds a joint to the current physics world, if there is one, when it is enabled, and on disabling
 * removes it through its own world pointer.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void Joint::VisitFields(FieldVisitor& v) {
    v.Field("connectedBody", connectedBody);
    v.Field("kind", kind);
    v.Field("anchor", anchor);
    v.Field("axis", axis);
}

void Joint::OnEnable() {
    if (PhysicsWorld::HasCurrent()) {
        PhysicsWorld::Current().Add(this);
    }
}

void Joint::OnDisable() {
    if (world) {
        world->Remove(this);
    }
}

}  // namespace Engine
