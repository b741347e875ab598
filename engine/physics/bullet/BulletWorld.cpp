// Sections: [SECTION] Construction, [SECTION] Membership, [SECTION] Placement,
// [SECTION] Step, [SECTION] Pair filter, [SECTION] Settings.
#include "engine/physics/bullet/BulletWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

constexpr float FIXED_STEP = PhysicsWorld::FIXED_STEP;
constexpr int MAX_STEPS = PhysicsWorld::MAX_STEPS;

// Only rotation and position go into the pose. A btTransform here is kept rigid, so scale reaches
// Bullet through the built shapes and the joint anchors instead.
btTransform PoseOf(const Transform& t) {
    return btTransform(ToBt(t.GetRotation()), ToBt(t.GetPosition()));
}

// The origin is the collider's centre in world space, not its object's origin, because Bullet
// places a shape around its own origin.
btTransform ColliderPose(const Collider& c) {
    const Transform& t = *c.GetTransform();
    return btTransform(ToBt(t.GetRotation()), ToBt(t.TransformPoint(c.center)));
}

// Quaternions q and -q are the same rotation, so the absolute value of the dot product is compared
// with 1. The distance is compared squared, which avoids a square root.
bool SamePose(const btTransform& a, const btTransform& b) {
    constexpr float EPS = 1e-5f;
    return (a.getOrigin() - b.getOrigin()).length2() < EPS * EPS &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < EPS;
}

// Counts ancestors: a root object gives 0, its child 1, its grandchild 2. Sync sorts bodies by
// this number so that WriteBack handles a parent before its children.
int DepthOf(const GameObject* o) {
    int depth = 0;
    for (const GameObject* p = o->GetParent(); p; p = p->GetParent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Construction

BulletWorld::BulletWorld(PhysicsWorld& physics) : owner(physics) {
    // All bits set lets each layer meet all 32 layers until SetLayerCollision clears a pair.
    std::fill(std::begin(layerMasks), std::end(layerMasks), 0xFFFFFFFFu);
    world.setGravity({0, -9.81f, 0});
    world.getPairCache()->setOverlapFilterCallback(this);
}

// Bullet holds raw pointers to the constraints, objects and bodies owned by the entries, and the
// entry vectors are destroyed before the Bullet world, so everything is taken out here first.
// Joints go first because a constraint refers to its bodies. Colliders go before bodies because
// Unplace may rebuild the compound of a body that is still in the world. The components outlive
// this object, so their back pointers are cleared.
BulletWorld::~BulletWorld() {
    for (auto& j : joints) {
        DropJoint(*j);
        j->joint->world = nullptr;
        j->joint->entry = nullptr;
    }
    for (auto& e : colliders) {
        Unplace(*e);
        e->collider->world = nullptr;
        e->collider->entry = nullptr;
    }
    for (auto& b : bodies) {
        if (b->body) {
            world.removeRigidBody(b->body.get());
        }
        b->rb->world = nullptr;
        b->rb->entry = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Membership — components join here and are placed at the next step

void BulletWorld::Add(Collider* c) {
    // Nothing is created in Bullet yet; Sync places the entry at the start of the next Step. The
    // component keeps a raw pointer to the entry, which stays valid because the entry lives on the
    // heap and does not move when the vector grows.
    auto e = std::make_unique<ColliderEntry>();
    e->collider = c;
    e->id = c->GetId();
    c->world = &owner;
    c->entry = e.get();
    colliders.push_back(std::move(e));
}

// Requires that the collider was added, since its entry is used unchecked. The entry must leave
// Bullet before it is erased, because the Bullet object's user pointer and the body's child list
// point at it.
void BulletWorld::Remove(Collider* c) {
    auto* e = static_cast<ColliderEntry*>(c->entry);
    Unplace(*e);
    contacts.Forget(e->id);
    c->world = nullptr;
    c->entry = nullptr;
    std::erase_if(colliders, [e](const auto& p) { return p.get() == e; });
}

void BulletWorld::Add(Rigidbody* rb) {
    auto b = std::make_unique<BodyEntry>();
    b->isBody = true;
    b->rb = rb;
    b->id = rb->GetId();
    rb->world = &owner;
    rb->entry = b.get();
    bodies.push_back(std::move(b));
    // A new body can take over colliders already placed under a body further up or under none, so
    // the next Sync checks their attachments again.
    attachmentsDirty = true;
}

void BulletWorld::Remove(Rigidbody* rb) {
    auto* b = static_cast<BodyEntry*>(rb->entry);
    // Velocities survive a switch-off, as the body's own state.
    if (b->body) {
        rb->velocity = ToGlm(b->body->getLinearVelocity());
        rb->angularVelocity = ToGlm(b->body->getAngularVelocity());
    }
    // Only the constraint is dropped. The joint's entry stays in the list, so Sync builds it again
    // once both bodies take part.
    for (auto& j : joints) {
        if (j->a == b || j->b == b) {
            DropJoint(*j);
        }
    }
    // Colliders of this body lose their placement but stay registered. The next Sync places them
    // again, under the next body up the hierarchy or as free objects. This must happen before the
    // entry is erased, because e->body points at it.
    for (auto& e : colliders) {
        if (e->body == b) {
            Unplace(*e);
        }
    }
    if (b->body) {
        world.removeRigidBody(b->body.get());
    }
    rb->world = nullptr;
    rb->entry = nullptr;
    std::erase_if(bodies, [b](const auto& p) { return p.get() == b; });
    attachmentsDirty = true;
}

void BulletWorld::Add(Joint* joint) {
    auto j = std::make_unique<JointEntry>();
    j->joint = joint;
    joint->world = &owner;
    joint->entry = j.get();
    joints.push_back(std::move(j));
}

// The constraint is removed from the Bullet world before the entry that owns it is erased.
void BulletWorld::Remove(Joint* joint) {
    auto* j = static_cast<JointEntry*>(joint->entry);
    DropJoint(*j);
    joint->world = nullptr;
    joint->entry = nullptr;
    std::erase_if(joints, [j](const auto& p) { return p.get() == j; });
}

// A placed collider answers with the body it was actually placed under. Before placement the
// hierarchy is searched, which gives the body it would get now.
Rigidbody* BulletWorld::AttachedBody(const Collider* c) const {
    const auto* e = static_cast<const ColliderEntry*>(c->entry);
    const BodyEntry* b = e->placed ? e->body : FindBody(*c);
    return b ? b->rb : nullptr;
}

glm::vec3 BulletWorld::GetVelocity(const Rigidbody& rb) const {
    const auto* b = static_cast<const BodyEntry*>(rb.entry);
    return b->body ? ToGlm(b->body->getLinearVelocity()) : rb.velocity;
}

// Before the body is placed this does nothing; PlaceBody takes the starting velocity from the
// Rigidbody's own field.
void BulletWorld::SetVelocity(Rigidbody& rb, const glm::vec3& value) {
    if (auto* b = static_cast<BodyEntry*>(rb.entry); b->body) {
        b->body->setLinearVelocity(ToBt(value));
    }
}

glm::vec3 BulletWorld::GetAngularVelocity(const Rigidbody& rb) const {
    const auto* b = static_cast<const BodyEntry*>(rb.entry);
    return b->body ? ToGlm(b->body->getAngularVelocity()) : rb.angularVelocity;
}

void BulletWorld::SetAngularVelocity(Rigidbody& rb, const glm::vec3& value) {
    if (auto* b = static_cast<BodyEntry*>(rb.entry); b->body) {
        b->body->setAngularVelocity(ToBt(value));
    }
}

// Walks from the collider's own object towards the root and returns the nearest Rigidbody that has
// an entry. One that does not take part is passed over, so a body further up can still claim the
// collider.
BodyEntry* BulletWorld::FindBody(const Collider& c) const {
    for (const GameObject* o = c.GetGameObject(); o; o = o->GetParent()) {
        if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->entry) {
            return static_cast<BodyEntry*>(rb->entry);
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Placement — builds and updates the Bullet side from the components' fields

void BulletWorld::Sync() {
    // Only colliders whose nearest body has changed are unplaced; the collider loop below places
    // them again in the same pass.
    if (attachmentsDirty) {
        attachmentsDirty = false;
        for (auto& e : colliders) {
            if (e->placed && FindBody(*e->collider) != e->body) {
                Unplace(*e);
            }
        }
    }
    // Bodies come before colliders and joints: a collider may join a body's compound, and
    // BuildJoint waits while a body has no Bullet object.
    for (auto& b : bodies) {
        if (!b->body) {
            PlaceBody(*b);
        } else {
            ApplyBodySettings(*b);
        }
    }
    for (auto& e : colliders) {
        // A changed shape is replaced by unplacing and placing again in the same pass. Colliders
        // that are still unplaced, including unusable ones, are offered to Place at each Sync.
        if (e->placed && ShapeChanged(*e)) {
            Unplace(*e);
        }
        if (!e->placed) {
            Place(*e);
        }
    }
    for (auto& j : joints) {
        if (!j->constraint) {
            BuildJoint(*j);
        }
    }
    // Depths are set when a body is placed, so sorting is needed only after that. The sort moves
    // the owning pointers and not the entries, so raw pointers to entries stay valid.
    if (orderDirty) {
        orderDirty = false;
        std::stable_sort(bodies.begin(), bodies.end(),
                         [](const auto& x, const auto& y) { return x->depth < y->depth; });
    }
}

// The layer counts only for a collider with its own Bullet object. Inside a compound the pair
// filter uses the body's layer, which ApplyBodySettings keeps up to date.
bool BulletWorld::ShapeChanged(ColliderEntry& e) const {
    const Collider& c = *e.collider;
    return c.isTrigger != e.trigger || !(c.GetShape() == e.desc) ||
           c.GetTransform()->GetLossyScale() != e.scale ||
           (!e.inCompound && c.GetGameObject()->GetLayer() != e.layer);
}

void BulletWorld::PlaceBody(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    // The placeholder gives the compound a child while the body is constructed; RebuildCompound
    // below clears it and fills the compound anew.
    b.compound.addChildShape(btTransform::getIdentity(), &b.placeholder);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &b.compound);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(static_cast<Owner*>(&b));
    // The body never falls asleep, so nothing has to wake it after a move or a change of settings.
    b.body->setActivationState(DISABLE_DEACTIVATION);
    const btTransform pose = PoseOf(*rb.GetTransform());
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // With all three poses equal, the first step sees neither a move by game code nor a distance
    // for a kinematic body to glide.
    b.written = b.frameStart = b.frameTarget = pose;
    b.body->setLinearVelocity(ToBt(rb.velocity));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity));
    b.depth = DepthOf(rb.GetGameObject());
    // These copies are made before ApplyBodySettings so that it finds no difference there and does
    // not try to remove a body that is not yet in the world. The compound must also be ready
    // before AddBodyToWorld, which computes inertia from it.
    b.kinematic = rb.isKinematic;
    b.gravity = rb.useGravity;
    b.mass = rb.mass;
    b.layer = rb.GetGameObject()->GetLayer();
    RebuildCompound(b);
    ApplyBodySettings(b);
    AddBodyToWorld(b);
    orderDirty = true;
}

// Expects the body to be outside the world, with its cached settings current and its compound
// built. Flags and mass are set before the body goes in, because Bullet reads them when adding it.
void BulletWorld::AddBodyToWorld(BodyEntry& b) {
    btRigidBody& body = *b.body;
    const int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags | (b.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    body.setFlags(b.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    btVector3 inertia(0, 0, 0);
    // Bullet treats mass 0 as immovable, so a dynamic body gets at least 0.0001: a mass of 0 or -5
    // becomes 0.0001. A kinematic body is given 0 on purpose, with zero inertia.
    const float mass = b.kinematic ? 0.0f : std::max(b.mass, 1e-4f);
    if (!b.kinematic) {
        b.compound.calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    world.addRigidBody(&body);
    // The flag only stops the world from assigning its gravity. An acceleration set while gravity
    // was on would remain, so it is cleared here.
    if (!b.gravity) {
        body.setGravity({0, 0, 0});
    }
    // A body that has just become kinematic starts its glide from where the simulation left it and
    // not from an older frame's pose.
    if (b.kinematic) {
        b.frameStart = b.frameTarget = body.getWorldTransform();
    }
}

// Settings that Bullet keeps in the world's lists need the body taken out and put back.
void BulletWorld::ApplyBodySettings(BodyEntry& b) {
    const Rigidbody& rb = *b.rb;
    const int layer = rb.GetGameObject()->GetLayer();
    // The body is re-added only when a cached value differs, because removal also discards its
    // cached pairs and contacts. The cache is updated before AddBodyToWorld, which reads it
    // instead of the Rigidbody.
    if (rb.isKinematic != b.kinematic || rb.useGravity != b.gravity || rb.mass != b.mass ||
        layer != b.layer) {
        world.removeRigidBody(b.body.get());
        b.kinematic = rb.isKinematic;
        b.gravity = rb.useGravity;
        b.mass = rb.mass;
        b.layer = layer;
        AddBodyToWorld(b);
    }
    // Damping and the axis factors can change while the body is in the world, so they are simply
    // set at each Sync. Damping is limited to 0..1, the range Bullet accepts.
    b.body->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
    const int f = rb.constraints;
    // A factor of 0 blocks motion along that axis. With only FreezePositionY set, the linear
    // factor is (1, 0, 1).
    b.body->setLinearFactor({f & FreezePositionX ? 0.0f : 1.0f, f & FreezePositionY ? 0.0f : 1.0f,
                             f & FreezePositionZ ? 0.0f : 1.0f});
    b.body->setAngularFactor({f & FreezeRotationX ? 0.0f : 1.0f, f & FreezeRotationY ? 0.0f : 1.0f,
                              f & FreezeRotationZ ? 0.0f : 1.0f});
}

// Refills the compound in the order of b.children. That order is a rule: PushPoses updates child i
// by its index, and the contact tracker maps a child index from Bullet back to b.children[i].
void BulletWorld::RebuildCompound(BodyEntry& b) {
    while (b.compound.getNumChildShapes() > 0) {
        b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
    }
    const btTransform bodyPose = PoseOf(*b.rb->GetTransform());
    for (ColliderEntry* child : b.children) {
        child->pose = bodyPose.inverseTimes(ColliderPose(*child->collider));
        b.compound.addChildShape(child->pose, child->shape.Get());
    }
    // A body without solid colliders keeps the placeholder, so the compound is not empty. The pair
    // filter refuses all pairs for such a body, so the placeholder touches nothing.
    if (b.children.empty()) {
        b.compound.addChildShape(btTransform::getIdentity(), &b.placeholder);
    }
    b.compound.recalculateLocalAabb();
    // During PlaceBody the body is not in the world yet, and PlaceBody adds it itself. Re-adding
    // also makes the broadphase ask the pair filter again, which matters when a body gains its
    // first collider or loses its last.
    if (b.body && b.body->isInWorld()) {
        // Mass and inertia follow the new shape; cached contacts go with the old one.
        world.removeRigidBody(b.body.get());
        AddBodyToWorld(b);
    }
}

void BulletWorld::Place(ColliderEntry& e) {
    Collider& c = *e.collider;
    const ColliderShape desc = c.GetShape();
    const glm::vec3 scale = c.GetTransform()->GetLossyScale();
    // A shape that failed to build is not tried again until its description or scale changes,
    // which also avoids a warning at each step.
    if (e.unusable && desc == e.desc && scale == e.scale) {
        return;
    }
    e.desc = desc;
    e.scale = scale;
    e.trigger = c.isTrigger;
    e.layer = c.GetGameObject()->GetLayer();
    e.unusable = !e.shape.Build(c, desc, scale);
    if (e.unusable) {
        return;
    }
    // The body is recorded for triggers and meshes too, although they stay outside the compound.
    // The pair filter needs it to keep them from meeting their own body.
    e.body = FindBody(c);
    e.placed = true;
    // Solid primitives become part of their body; triggers and meshes follow their Transform.
    if (e.body && !e.trigger && desc.kind != ColliderShape::Kind::Mesh) {
        e.inCompound = true;
        e.body->children.push_back(&e);
        RebuildCompound(*e.body);
        return;
    }
    // The free object is marked static, and PushPoses moves it to follow the Transform.
    // CF_NO_CONTACT_RESPONSE keeps a trigger from pushing anything while its contact points are
    // still produced for the tracker.
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.Get());
    e.object->setUserPointer(static_cast<Owner*>(&e));
    e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                (e.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // Bullet skips a pair in which both objects are inactive, so staying active lets a free
    // trigger meet a free solid collider.
    e.object->setActivationState(DISABLE_DEACTIVATION);
    e.pose = ColliderPose(c);
    e.object->setWorldTransform(e.pose);
    e.object->setInterpolationWorldTransform(e.pose);
    world.addCollisionObject(e.object.get());
}

// May be called on an entry that is not placed. The child must leave the compound while its body
// is still known, so e.body is cleared only after the rebuild.
void BulletWorld::Unplace(ColliderEntry& e) {
    if (!e.placed) {
        return;
    }
    e.placed = false;
    if (e.inCompound) {
        e.inCompound = false;
        std::erase(e.body->children, &e);
        RebuildCompound(*e.body);
    }
    if (e.object) {
        world.removeCollisionObject(e.object.get());
        e.object.reset();
    }
    e.body = nullptr;
    // The pair is no longer known as touching, so a collider that is placed again inside another
    // one reports a new enter event.
    contacts.Forget(e.id);
}

void BulletWorld::BuildJoint(JointEntry& j) {
    Joint& joint = *j.joint;
    auto* own = joint.GetComponent<Rigidbody>();
    if (!own) {
        // Sync retries an unbuilt joint at each step; the flag limits the warning to one per
        // entry.
        if (!j.warned) {
            j.warned = true;
            Log::Warning("PHYSICS: {}: a joint needs a Rigidbody on its object",
                         joint.GetGameObject()->GetName());
        }
        return;
    }
    Rigidbody* other = joint.connectedBody.Get();
    // A reference that is set but has no placed body must be told apart from no reference at all.
    // The first waits, the second ties the body to a fixed point in the world.
    const bool wantsOther = !joint.connectedBody.GetId().IsNull();
    auto* a = static_cast<BodyEntry*>(own->entry);
    auto* b = other ? static_cast<BodyEntry*>(other->entry) : nullptr;
    if (!a || !a->body || (wantsOther && (!b || !b->body))) {
        return;  // waits until both bodies take part
    }
    const btTransform poseA = a->body->getWorldTransform();
    // Body poses carry no scale, so it is applied to the anchor: anchor (0, 1, 0) at scale 2 gives
    // a pivot 2 units from the body's origin. A zero axis cannot be normalized and falls back to
    // X.
    const btVector3 pivotA = ToBt(joint.anchor * own->GetTransform()->GetLossyScale());
    const btVector3 axisA =
        ToBt(glm::length(joint.axis) > 0 ? glm::normalize(joint.axis) : glm::vec3(1, 0, 0));
    const btVector3 worldAnchor = poseA * pivotA;
    if (b) {
        const btTransform poseB = b->body->getWorldTransform();
        // The anchor and axis of body A are carried through world space into B's frame, so both
        // sides agree in the current poses and the joint starts without error.
        const btVector3 pivotB = poseB.invXform(worldAnchor);
        const btVector3 axisB =
            quatRotate(poseB.getRotation().inverse(), quatRotate(poseA.getRotation(), axisA));
        if (joint.kind == JointKind::Hinge) {
            j.constraint = std::make_unique<btHingeConstraint>(*a->body, *b->body, pivotA, pivotB,
                                                               axisA, axisB);
        } else {
            j.constraint =
                std::make_unique<btPoint2PointConstraint>(*a->body, *b->body, pivotA, pivotB);
        }
    } else if (joint.kind == JointKind::Hinge) {
        j.constraint = std::make_unique<btHingeConstraint>(*a->body, pivotA, axisA);
    } else {
        j.constraint = std::make_unique<btPoint2PointConstraint>(*a->body, pivotA);
    }
    j.a = a;
    j.b = b;
    // The second argument turns off collisions between the two linked bodies, which would
    // otherwise push against the joint where they overlap.
    world.addConstraint(j.constraint.get(), true);
}

// Also works on an entry whose constraint was never built. Clearing the body pointers keeps a
// removed body from being matched again.
void BulletWorld::DropJoint(JointEntry& j) {
    if (j.constraint) {
        world.removeConstraint(j.constraint.get());
        j.constraint.reset();
    }
    j.a = j.b = nullptr;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Step

void BulletWorld::Step(float deltaTime) {
    Sync();
    // A negative, NaN or infinite frame time counts as zero. Sync and Dispatch still run on such a
    // frame.
    accumulator += std::isfinite(deltaTime) && deltaTime > 0 ? deltaTime : 0.0f;
    // A hair of tolerance so that frames of exactly one step never round down to none.
    int steps = static_cast<int>((accumulator + FIXED_STEP * 1e-3) / FIXED_STEP);
    // After a long frame the steps are capped and the backlog is dropped, so slow frames do not
    // pile up more and more work. Otherwise the remainder is kept: 2.5 steps of time run 2 and
    // leave 0.5. A total of 0.9995 steps counts as 1, and the max turns the small negative
    // remainder into 0.
    if (steps > MAX_STEPS) {
        steps = MAX_STEPS;
        accumulator = 0;
    } else {
        accumulator = std::max(0.0, accumulator - steps * static_cast<double>(FIXED_STEP));
    }
    if (steps > 0) {
        ReadTargets();
    }
    for (int s = 0; s < steps; ++s) {
        PushPoses(s, steps);
        // With 0 as the maximum number of substeps, Bullet advances by exactly the given time and
        // does no splitting or interpolation of its own.
        world.stepSimulation(FIXED_STEP, 0, FIXED_STEP);
        WriteBack();
        contacts.Gather(dispatcher);
    }
    // Events wait until all steps are done, so handlers may add or remove components without
    // disturbing the loops above.
    contacts.Dispatch();
}

// Kinematic bodies glide from last frame's pose to this frame's over the frame's steps.
void BulletWorld::ReadTargets() {
    // Targets are read once per frame, after Sync and before the first step. Dynamic bodies are
    // left out because their Transforms are written by the simulation.
    for (auto& b : bodies) {
        if (b->kinematic) {
            b->frameTarget = PoseOf(*b->rb->GetTransform());
        }
    }
}

void BulletWorld::PushPoses(int step, int steps) {
    for (auto& b : bodies) {
        btRigidBody& body = *b->body;
        if (b->kinematic) {
            // With 4 steps, t runs 0.25, 0.5, 0.75, 1, so the last step lands on the target, which
            // then becomes the start of the next glide.
            const float t = static_cast<float>(step + 1) / static_cast<float>(steps);
            btTransform pose;
            pose.setOrigin(b->frameStart.getOrigin().lerp(b->frameTarget.getOrigin(), t));
            pose.setRotation(b->frameStart.getRotation().slerp(b->frameTarget.getRotation(), t));
            btVector3 linear, angular;
            // The velocity is worked out from the old world transform, so this must come before
            // the new pose is set. velocityBeforeStep below picks it up for contact reports.
            btTransformUtil::calculateVelocity(body.getWorldTransform(), pose, FIXED_STEP, linear,
                                               angular);
            body.setLinearVelocity(linear);
            body.setAngularVelocity(angular);
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            if (step + 1 == steps) {
                b->frameStart = b->frameTarget;
            }
        } else {
            const btTransform pose = PoseOf(*b->rb->GetTransform());
            // The comparison is with the pose last read back from the Transform, so only outside
            // changes count as a move. The body is then placed there directly and keeps its
            // velocity.
            if (!SamePose(pose, b->written)) {  // game code moved it
                body.setWorldTransform(pose);
                body.setInterpolationWorldTransform(pose);
                b->written = pose;
            }
        }
        // The solver changes velocities on impact, so the value from before the step is kept for
        // the tracker to report the speed at which things met.
        b->velocityBeforeStep = body.getLinearVelocity();
        const btTransform bodyPose = body.getWorldTransform();
        bool moved = false;
        for (size_t i = 0; i < b->children.size(); ++i) {
            ColliderEntry& child = *b->children[i];
            const btTransform local = bodyPose.inverseTimes(ColliderPose(*child.collider));
            if (!SamePose(local, child.pose)) {
                child.pose = local;
                // Index i is valid in both lists because RebuildCompound adds the children in this
                // order. Passing false puts off the bounds, which are recalculated once after the
                // loop.
                b->compound.updateChildTransform(static_cast<int>(i), local, false);
                moved = true;
            }
        }
        if (moved) {
            b->compound.recalculateLocalAabb();
        }
    }
    // Free triggers and meshes follow their Transforms, including those under a body that the
    // previous step moved.
    for (auto& e : colliders) {
        if (e->object) {
            const btTransform pose = ColliderPose(*e->collider);
            if (!SamePose(pose, e->pose)) {
                e->pose = pose;
                e->object->setWorldTransform(pose);
                e->object->setInterpolationWorldTransform(pose);
            }
        }
    }
}

// Parents first, so that a child body's world pose is not moved again by its parent.
void BulletWorld::WriteBack() {
    for (auto& b : bodies) {
        if (b->kinematic) {
            continue;
        }
        Transform& t = *b->rb->GetTransform();
        const btTransform& pose = b->body->getWorldTransform();
        t.SetPosition(ToGlm(pose.getOrigin()));
        t.SetRotation(glm::normalize(ToGlm(pose.getRotation())));
        // The pose is read back from the Transform and not copied from Bullet, so rounding in the
        // conversion is not taken for a move by game code.
        b->written = PoseOf(t);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Pair filter

bool BulletWorld::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Bullet asks this when two bounding boxes begin to overlap and keeps the answer while the
    // pair lasts. A change that affects the answer therefore has to re-insert the objects.
    struct Side {
        const BodyEntry* body = nullptr;
        int layer = 0;
        bool trigger = false;
        bool empty = false;
    };
    auto sideOf = [](btBroadphaseProxy* p) {
        // User pointers are stored as Owner*, so they are read back as Owner* and cast down by
        // isBody. Casting straight to an entry type would bypass the base conversion.
        const auto* owner = static_cast<const Owner*>(
            static_cast<btCollisionObject*>(p->m_clientObject)->getUserPointer());
        Side s;
        if (owner->isBody) {
            s.body = static_cast<const BodyEntry*>(owner);
            s.layer = s.body->layer;
            s.empty = s.body->children.empty();
        } else {
            const auto* e = static_cast<const ColliderEntry*>(owner);
            s.body = e->body;
            s.layer = e->layer;
            s.trigger = e->trigger;
        }
        return s;
    };
    const Side a = sideOf(p0), b = sideOf(p1);
    // An equal body covers a trigger or mesh against the compound of its own body, and two such
    // free objects under one body.
    if (a.empty || b.empty || (a.body && a.body == b.body)) {
        return false;
    }
    // One direction is enough because SetLayerCollision writes both rows. The shift needs layers
    // in 0..31.
    if (!(layerMasks[a.layer] & (1u << b.layer))) {
        return false;
    }
    // Without a body on either side, only a trigger and a solid collider meet.
    return a.body || b.body || a.trigger != b.trigger;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Settings

void BulletWorld::SetGravity(const glm::vec3& gravity) {
    world.setGravity(ToBt(gravity));
    for (auto& b : bodies) {
        // Bodies with gravity switched off are held at zero, as in AddBodyToWorld.
        if (b->body && !b->gravity) {
            b->body->setGravity({0, 0, 0});
        }
    }
}

glm::vec3 BulletWorld::GetGravity() const {
    return ToGlm(world.getGravity());
}

void BulletWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("PHYSICS: layer pair {} and {} is out of range 0..31", a, b);
        return;
    }
    // Each pair is stored twice to keep the table symmetric. Switching off 3 and 5 clears bit 5 in
    // row 3 and bit 3 in row 5.
    auto set = [&](int x, int y) {
        layerMasks[x] = collide ? layerMasks[x] | (1u << y) : layerMasks[x] & ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Existing pairs were admitted under the old rule; everything is put in again.
    for (auto& e : colliders) {
        if (e->object) {
            world.removeCollisionObject(e->object.get());
            world.addCollisionObject(e->object.get());
        }
    }
    for (auto& body : bodies) {
        if (body->body) {
            world.removeRigidBody(body->body.get());
            AddBodyToWorld(*body);
        }
    }
}

// An out-of-range layer gives false, and the range checks come first so that the array is not read
// outside its bounds.
bool BulletWorld::GetLayerCollision(int a, int b) const {
    return a >= 0 && a <= 31 && b >= 0 && b <= 31 && (layerMasks[a] & (1u << b));
}

}  // namespace Engine
