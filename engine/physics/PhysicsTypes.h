#pragma once

namespace Engine {

/// Registers the colliders, Rigidbody and Joint with the component registry.
void RegisterPhysicsTypes();

}  // namespace Engine
