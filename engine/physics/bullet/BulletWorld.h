/*
 * Keeps one record per collider, body and joint and lets Bullet objects be created from those
 * records later. Add only registers a component; Step brings Bullet in line with the components,
 * simulates in fixed steps, writes poses back and then delivers contact events. Removal takes
 * effect at once. The velocity getters therefore have to work both before and after a body has its
 * Bullet object.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/bullet/ContactTracker.h"
#include "engine/physics/bullet/PhysicsEntries.h"

namespace Engine {

class Collider;
class Joint;
class PhysicsWorld;
class Rigidbody;

/// What PhysicsWorld does, on Bullet: the records of the components taking part, the Bullet
/// world they are placed in and its pair filter. Components joining point back at `owner`.
/// Physics-internal.
class BulletWorld : btOverlapFilterCallback {
public:
    explicit BulletWorld(PhysicsWorld& owner);
    ~BulletWorld() override;
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(Joint* joint);
    void Remove(Joint* joint);
    Rigidbody* AttachedBody(const Collider* collider) const;

    // A body's velocities; the Rigidbody's own until it is placed.
    glm::vec3 GetVelocity(const Rigidbody& rb) const;
    void SetVelocity(Rigidbody& rb, const glm::vec3& value);
    glm::vec3 GetAngularVelocity(const Rigidbody& rb) const;
    void SetAngularVelocity(Rigidbody& rb, const glm::vec3& value);

    void Step(float deltaTime);
    void SetGravity(const glm::vec3& gravity);
    glm::vec3 GetGravity() const;
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    size_t ColliderCount() const { return colliders.size(); }
    size_t BodyCount() const { return bodies.size(); }

private:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

    BodyEntry* FindBody(const Collider& c) const;
    void Sync();
    void PlaceBody(BodyEntry& b);
    void ApplyBodySettings(BodyEntry& b);
    void AddBodyToWorld(BodyEntry& b);
    void RebuildCompound(BodyEntry& b);
    void Place(ColliderEntry& e);
    void Unplace(ColliderEntry& e);
    bool ShapeChanged(ColliderEntry& e) const;
    void BuildJoint(JointEntry& j);
    void DropJoint(JointEntry& j);

    void ReadTargets();
    void PushPoses(int step, int steps);
    void WriteBack();

    // Declaration order matters from here to the world: it is built from pointers to the four
    // parts before it and, being declared last of them, is destroyed first.
    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    // Entries are held by pointer because components, Bullet user pointers and other entries keep
    // their addresses while the vectors grow and are sorted.
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;  // parents before children once sorted
    std::vector<std::unique_ptr<JointEntry>> joints;
    // Bit y of row x says whether layers x and y meet.
    uint32_t layerMasks[32];
    // Set when a Rigidbody joins or leaves, cleared by Sync.
    bool attachmentsDirty = false;
    bool orderDirty = false;
    // Frame time not yet simulated, in seconds.
    double accumulator = 0;

    ContactTracker contacts;
};

}  // namespace Engine
