#pragma once

// The physics world's records of the components taking part, shared by its parts.
// Physics-internal.

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletShape.h"

namespace Engine {

class Joint;
class Rigidbody;

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A collider's id as one sortable number, and back.
inline uint64_t KeyOf(ObjectId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}
inline ObjectId IdOf(uint64_t key) {
    return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)};
}

// What a Bullet collision object stands for; its user pointer points here.
struct Owner {
    bool isBody = false;
};

struct BodyEntry;

struct ColliderEntry : Owner {
    Collider* collider = nullptr;
    ObjectId id;
    bool placed = false;
    bool unusable = false;  // its shape could not be built; waits for a change of shape
    ColliderShape desc;
    glm::vec3 scale{0.0f};
    bool trigger = false;
    int layer = 0;
    BulletShape shape;
    BodyEntry* body = nullptr;  // the body it moves with, as part of its shape or following it
    bool inCompound = false;
    std::unique_ptr<btCollisionObject> object;  // when it is not part of a body's shape
    btTransform pose = btTransform::getIdentity();
};

struct BodyEntry : Owner {
    Rigidbody* rb = nullptr;
    ObjectId id;
    btCompoundShape compound{true, 0};
    btSphereShape placeholder{0.01f};  // a body needs a shape even with no solid collider
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;  // in the order of the compound's children
    int depth = 0;
    int layer = 0;
    bool kinematic = false;
    bool gravity = true;
    float mass = 1.0f;
    btTransform written = btTransform::getIdentity();  // the Transform's pose after the last write
    btTransform frameStart = btTransform::getIdentity();
    btTransform frameTarget = btTransform::getIdentity();
    btVector3 velocityBeforeStep{0, 0, 0};
};

struct JointEntry {
    Joint* joint = nullptr;
    bool warned = false;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
};

}  // namespace Engine
