/*
 * Forwards the public calls, and those of colliders, bodies and joints, to the BulletWorld it
 * owns, and keeps track of the current world. Each world remembers the one that was current before
 * it, so worlds nest like a stack and must be destroyed in reverse order of construction.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/ProgramState.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace Engine {
namespace {

// The world sets and restores it itself, so a program reset leaves it be.
PhysicsWorld*& CurrentWorld() {
    static Global<CurrentOne<PhysicsWorld>> current;
    return current->object;
}

}  // namespace

// The BulletWorld is built before this world becomes current. If A is current and B is
// constructed, B keeps A as `previous` and hands back to it on destruction.
PhysicsWorld::PhysicsWorld() : impl(std::make_unique<BulletWorld>(*this)) {
    previous = CurrentWorld();
    CurrentWorld() = this;
}

// The simulation is torn down first, while this world is still current; only then does the
// previous one return.
PhysicsWorld::~PhysicsWorld() {
    impl.reset();
    CurrentWorld() = previous;
}

// Needs a live world, as the pointer is not checked; Joint and Rigidbody ask HasCurrent first.
PhysicsWorld& PhysicsWorld::Current() {
    return *CurrentWorld();
}
bool PhysicsWorld::HasCurrent() {
    return CurrentWorld() != nullptr;
}

void PhysicsWorld::Step(float deltaTime) {
    impl->Step(deltaTime);
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    impl->SetGravity(gravity);
}
glm::vec3 PhysicsWorld::GetGravity() const {
    return impl->GetGravity();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    impl->SetLayerCollision(a, b, collide);
}
bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    return impl->GetLayerCollision(a, b);
}

size_t PhysicsWorld::ColliderCount() const {
    return impl->ColliderCount();
}
size_t PhysicsWorld::BodyCount() const {
    return impl->BodyCount();
}

void PhysicsWorld::Add(Collider* collider) {
    impl->Add(collider);
}
void PhysicsWorld::Remove(Collider* collider) {
    impl->Remove(collider);
}
void PhysicsWorld::Add(Rigidbody* body) {
    impl->Add(body);
}
void PhysicsWorld::Remove(Rigidbody* body) {
    impl->Remove(body);
}
void PhysicsWorld::Add(Joint* joint) {
    impl->Add(joint);
}
void PhysicsWorld::Remove(Joint* joint) {
    impl->Remove(joint);
}
Rigidbody* PhysicsWorld::AttachedBody(const Collider* collider) const {
    return impl->AttachedBody(collider);
}

glm::vec3 PhysicsWorld::GetVelocity(const Rigidbody& body) const {
    return impl->GetVelocity(body);
}
void PhysicsWorld::SetVelocity(Rigidbody& body, const glm::vec3& value) {
    impl->SetVelocity(body, value);
}
glm::vec3 PhysicsWorld::GetAngularVelocity(const Rigidbody& body) const {
    return impl->GetAngularVelocity(body);
}
void PhysicsWorld::SetAngularVelocity(Rigidbody& body, const glm::vec3& value) {
    impl->SetAngularVelocity(body, value);
}

}  // namespace Engine
