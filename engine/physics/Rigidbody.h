#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {

class PhysicsWorld;

/// Axes a body may not move or turn along.
enum RigidbodyConstraints {
    FreezeNone = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
};

/// Makes its object a physics body: the solid colliders on it and below it (down to the next
/// body) form its shape. A dynamic body moves under gravity and contacts and writes its pose
/// back to the Transform after each step; a kinematic one follows its Transform. Moving the
/// Transform of a dynamic body places the body there. The fields are read at every step.
class Rigidbody : public Component {
public:
    Rigidbody() = default;

    float mass = 1.0f;
    /// Linear damping, 0 (none) to 1.
    float drag = 0.0f;
    /// Angular damping, 0 (none) to 1.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    /// RigidbodyConstraints flags.
    int constraints = FreezeNone;

    glm::vec3 GetVelocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 GetAngularVelocity() const;
    /// Angular velocity in radians per second.
    void SetAngularVelocity(const glm::vec3& value);

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletWorld;
    friend class PhysicsWorld;
    PhysicsWorld* world = nullptr;
    void* entry = nullptr;
    // Velocities set while the body is not in a world yet.
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
};

}  // namespace Engine
