/*
 * Binds physics component types to string names in the component registry, through one call that
 * takes no arguments.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    // The name is a literal of its own, so renaming a class leaves its registered name as it was.
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<Joint>("Joint");
}

}  // namespace Engine
