#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;

/// The geometry of a collider in its object's own units, before the object's scale.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, Mesh };
    Kind kind = Kind::Sphere;
    glm::vec3 size{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    int direction = 1;
    uint64_t meshRevision = 0;

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

/// A solid or trigger volume of a GameObject. Solid colliders on or below a Rigidbody move with
/// it; the others follow their Transform each physics step. Contacts reach every component of
/// both objects: OnTriggerEnter/OnTriggerExit when either side is a trigger, OnCollisionEnter
/// otherwise. A collider takes part only while it is active and enabled.
class Collider : public Component {
public:
    /// Triggers report overlaps and push nothing.
    bool isTrigger = false;
    /// Offset of the shape from the object's origin, in its local units.
    glm::vec3 center{0.0f};

    /// The body this collider is attached to in the physics world, or nullptr.
    Rigidbody* GetAttachedRigidbody() const;
    /// True while the collider takes part in a physics world.
    bool IsInWorld() const { return world != nullptr; }
    /// The shape as the physics world builds it.
    virtual ColliderShape GetShape() const = 0;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;

private:
    friend class BulletWorld;
    friend class PhysicsWorld;
    PhysicsWorld* world = nullptr;
    void* entry = nullptr;
};

}  // namespace Engine
