#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

/// A new contact between two solid colliders, as seen by one of them.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The body the other collider moves with, or nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// World point of the deepest contact.
    glm::vec3 point{0.0f};
    /// Contact normal, pointing from the other collider towards this one.
    glm::vec3 normal{0.0f};
    /// Velocity of the other collider minus this one's, just before they met.
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace Engine
