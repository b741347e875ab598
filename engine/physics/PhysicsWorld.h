#pragma once

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {

class BulletWorld;
class Collider;
class Joint;
class Rigidbody;

/// The physics world of a run: bodies, colliders, joints and their contacts. Construction makes
/// it the current world (the previous one comes back when it goes); colliders, bodies and
/// joints join it when they become active and leave when they stop.
///
/// Step advances in fixed steps of FIXED_STEP: before each one, static colliders, triggers and
/// kinematic bodies take their Transform's placement; after it, dynamic bodies write theirs
/// back (parents before children). Contact events of the frame are delivered after the last
/// step, so handlers may destroy or switch off anything. Where neither collider of a pair
/// moves with a body, the pair is tested only when exactly one of them is a trigger. A collider
/// removed while touching something leaves without an exit event; when it comes back, it enters
/// again.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of this run (the most recently constructed one still alive).
    static PhysicsWorld& Current();
    static bool HasCurrent();

    static constexpr float FIXED_STEP = 1.0f / 60.0f;
    /// Steps run at most per call; time beyond that is dropped (after a long stall).
    static constexpr int MAX_STEPS = 4;

    /// Advances the simulation by `deltaTime` game seconds, then delivers the contact events.
    void Step(float deltaTime);

    void SetGravity(const glm::vec3& gravity);
    glm::vec3 GetGravity() const;

    /// Whether objects on layers `a` and `b` meet at all (every pair does by default); for a
    /// body, the layer of the Rigidbody's object counts.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;

    /// Colliders and bodies taking part now (tests).
    size_t ColliderCount() const;
    size_t BodyCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(Joint* joint);
    void Remove(Joint* joint);
    Rigidbody* AttachedBody(const Collider* collider) const;
    glm::vec3 GetVelocity(const Rigidbody& body) const;
    void SetVelocity(Rigidbody& body, const glm::vec3& value);
    glm::vec3 GetAngularVelocity(const Rigidbody& body) const;
    void SetAngularVelocity(Rigidbody& body, const glm::vec3& value);

    std::unique_ptr<BulletWorld> impl;
    PhysicsWorld* previous = nullptr;
};

}  // namespace Engine
