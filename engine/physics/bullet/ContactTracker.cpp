/*
 * Turns the contact points Bullet holds after a step into enter and exit events and hands them to
 * components. Gather reduces the points to one contact per collider pair, compares the sorted
 * result with the pairs touching after the previous step, and queues the differences. Dispatch
 * delivers the queue later, once the steps of a frame are done. Pairs and events name colliders by
 * id, so a collider destroyed in between is noticed when the id is resolved.
 */
#include "engine/physics/bullet/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/PhysicsEntries.h"

namespace Engine {

ContactTracker::ContactTracker() {
    touching.reserve(256);
    found.reserve(256);
    events.reserve(256);
}

// Drops the pairs without queuing an exit event. Erasing keeps the remaining keys in order, which
// the merge in Gather relies on.
void ContactTracker::Forget(ObjectId collider) {
    const uint64_t k = KeyOf(collider);
    std::erase_if(touching, [k](const PairKey& p) { return p.a == k || p.b == k; });
}

// A free collider is its own owner, so the index is ignored for it. For a body the index selects
// the child, and one outside the list gives null, which makes Gather skip the point.
ColliderEntry* ContactTracker::ColliderAt(const btCollisionObject* object, int childIndex) {
    const auto* owner = static_cast<const Owner*>(object->getUserPointer());
    if (!owner->isBody) {
        return const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(owner));
    }
    const auto* b = static_cast<const BodyEntry*>(owner);
    if (b->children.size() == 1) {
        return b->children[0];
    }
    return childIndex >= 0 && static_cast<size_t>(childIndex) < b->children.size()
               ? b->children[static_cast<size_t>(childIndex)]
               : nullptr;
}

void ContactTracker::Gather(btCollisionDispatcher& dispatcher) {
    found.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            ColliderEntry* c0 = ColliderAt(manifold->getBody0(), point.m_index0);
            ColliderEntry* c1 = ColliderAt(manifold->getBody1(), point.m_index1);
            if (!c0 || !c1 || c0 == c1) {
                continue;
            }
            const bool trigger = c0->trigger || c1->trigger;
            // Bullet also keeps points that are close but still apart, with a positive distance.
            if (trigger && point.getDistance() > 0) {
                continue;  // a trigger counts only what lies inside it
            }
            auto velocity = [](const ColliderEntry* c) {
                return c->body ? ToGlm(c->body->velocityBeforeStep) : glm::vec3(0.0f);
            };
            Contact c;
            // Bullet may report a pair in either order. Putting the smaller key first gives the
            // pair one identity from step to step.
            const bool swap = KeyOf(c1->id) < KeyOf(c0->id);
            ColliderEntry* first = swap ? c1 : c0;
            ColliderEntry* second = swap ? c0 : c1;
            c.key = {KeyOf(first->id), KeyOf(second->id), trigger};
            c.distance = point.getDistance();
            c.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            // After the swap the normal points at the first collider.
            c.normal =
                ToGlm(point.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);  // B's normal points at A
            // Velocity of the second as seen from the first: if the first moves at (2, 0, 0) and
            // the second rests, this is (-2, 0, 0).
            c.relativeVelocity = velocity(second) - velocity(first);
            found.push_back(c);
        }
    }
    // One contact per pair: the deepest point.
    std::sort(found.begin(), found.end(), [](const Contact& x, const Contact& y) {
        return x.key != y.key ? x.key < y.key : x.distance < y.distance;
    });
    // Sorting put the smallest distance first within each pair, and unique keeps the first: of
    // -0.02 and 0.01, -0.02 stays.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Contact& x, const Contact& y) { return x.key == y.key; }),
                found.end());

    // Walks two sorted lists side by side. A key only in found has begun, a key only in touching
    // has ended, and a key in both stays silent. With touching {A, C} and found {B, C}, A ends and
    // B begins. Solid pairs end without an event.
    size_t i = 0, k = 0;
    while (i < found.size() || k < touching.size()) {
        if (k == touching.size() || (i < found.size() && found[i].key < touching[k])) {
            events.push_back(
                {found[i].key.trigger ? ContactEvent::TriggerEnter : ContactEvent::CollisionEnter,
                 found[i]});
            ++i;
        } else if (i == found.size() || touching[k] < found[i].key) {
            if (touching[k].trigger) {
                Contact gone;
                gone.key = touching[k];
                events.push_back({ContactEvent::TriggerExit, gone});
            }
            ++k;
        } else {
            ++i;
            ++k;
        }
    }
    touching.clear();
    // Copied from the sorted list, so touching is in order for the next merge.
    for (const Contact& c : found) {
        touching.push_back(c.key);
    }
}

void ContactTracker::Dispatch() {
    for (size_t i = 0; i < events.size(); ++i) {
        Deliver(events[i], true);
        Deliver(events[i], false);
    }
    events.clear();
}

void ContactTracker::Deliver(const ContactEvent& e, bool toFirst) {
    const ObjectId selfId = IdOf(toFirst ? e.contact.key.a : e.contact.key.b);
    const ObjectId otherId = IdOf(toFirst ? e.contact.key.b : e.contact.key.a);
    auto* self = dynamic_cast<Collider*>(Object::Resolve(selfId));
    auto* other = dynamic_cast<Collider*>(Object::Resolve(otherId));
    // Both sides must still exist and take part when the event is delivered.
    if (!self || !other || !self->IsInWorld() || !other->IsInWorld()) {
        return;  // switched off by an earlier handler
    }
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other->GetAttachedRigidbody();
    collision.gameObject = other->GetGameObject();
    collision.point = e.contact.point;
    // Contacts are stored from the first collider's side, so both vectors are negated for the
    // second. Each receiver gets a normal that points towards its own collider.
    collision.normal = toFirst ? e.contact.normal : -e.contact.normal;
    collision.relativeVelocity = toFirst ? e.contact.relativeVelocity : -e.contact.relativeVelocity;

    // The collider's object hears it, and so does its body's object.
    ObjectId receivers[2] = {self->GetGameObject()->GetId(), {}};
    // The body's object is added only when it differs from the collider's, so that no object hears
    // the event twice.
    if (Rigidbody* rb = self->GetAttachedRigidbody();
        rb && rb->GetGameObject() != self->GetGameObject()) {
        receivers[1] = rb->GetGameObject()->GetId();
    }
    for (ObjectId receiver : receivers) {
        // Handlers may add, switch off or destroy anything: everything is looked up again.
        for (size_t k = 0;; ++k) {
            auto* go = dynamic_cast<GameObject*>(Object::Resolve(receiver));
            // The component count is read again on each pass because the handler just called may
            // have changed the list.
            if (!go || k >= go->GetComponents().size() || !Object::Resolve(otherId)) {
                break;
            }
            Component* c = go->GetComponents()[k].get();
            if (!c->IsActiveAndEnabled()) {
                continue;
            }
            switch (e.kind) {
                case ContactEvent::TriggerEnter:
                    c->OnTriggerEnter(other);
                    break;
                case ContactEvent::TriggerExit:
                    c->OnTriggerExit(other);
                    break;
                case ContactEvent::CollisionEnter:
                    c->OnCollisionEnter(collision);
                    break;
            }
        }
    }
}

}  // namespace Engine
