#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;

enum class JointKind { Ball, Hinge };

/// Holds the Rigidbody on its object to another body (or to its place in the world when
/// `connectedBody` is empty) at an anchor: a ball joint turns freely, a hinge about `axis`.
/// The link is made once both bodies are in the physics world, from their placement then.
class Joint : public Component {
public:
    Joint() = default;

    Ref<Rigidbody> connectedBody;
    JointKind kind = JointKind::Ball;
    /// Anchor in this object's local units.
    glm::vec3 anchor{0.0f};
    /// Hinge axis in this object's local frame.
    glm::vec3 axis{1.0f, 0.0f, 0.0f};

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletWorld;
    friend class PhysicsWorld;
    PhysicsWorld* world = nullptr;
    void* entry = nullptr;
};

}  // namespace Engine
