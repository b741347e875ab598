#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

class btCollisionDispatcher;
class btCollisionObject;

namespace Engine {

struct ColliderEntry;

/// Remembers which colliders touch from one physics step to the next, turns the changes into
/// enter and exit events and hands them to the components of both objects. Physics-internal.
class ContactTracker {
public:
    ContactTracker();

    /// Reads the contacts of the step just run and queues the events of what changed.
    void Gather(btCollisionDispatcher& dispatcher);
    /// Delivers the queued events; handlers may switch off or destroy anything.
    void Dispatch();
    /// Drops the remembered contacts of a collider, so that it enters afresh when it comes back.
    void Forget(ObjectId collider);

private:
    struct PairKey {
        uint64_t a = 0;
        uint64_t b = 0;
        bool trigger = false;
        friend auto operator<=>(const PairKey&, const PairKey&) = default;
    };

    struct Contact {
        PairKey key;  // a: the first collider, b: the second
        float distance = 0;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};            // towards `first`
        glm::vec3 relativeVelocity{0.0f};  // second's minus first's
    };

    struct ContactEvent {
        enum Kind { TriggerEnter, TriggerExit, CollisionEnter } kind;
        Contact contact;
    };

    static ColliderEntry* ColliderAt(const btCollisionObject* object, int childIndex);
    static void Deliver(const ContactEvent& e, bool toFirst);

    std::vector<PairKey> touching;  // sorted
    std::vector<Contact> found;
    std::vector<ContactEvent> events;
};

}  // namespace Engine
