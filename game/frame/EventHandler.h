#pragma once

#include <any>
#include <cstring>
#include <type_traits>

#include "engine/core/Object.h"

namespace Orvo {

/// A method of an object that receives an event's data. Two handlers are equal when they
/// call the same method on the same object, so building one again from the same object and
/// method yields an equal handler. The owner is held by id: a handler whose owner is gone
/// does nothing.
class EventHandler {
public:
    template <class C>
    requires std::is_base_of_v<Engine::Object, C> EventHandler(
        C* owner, void (C::*method)(const std::any& data))
        : owner(owner ? static_cast<Engine::Object*>(owner)->GetId() : Engine::ObjectId{}),
          invoke(&Invoke<C>) {
        static_assert(sizeof(method) <= sizeof(methodBytes), "member pointer larger than expected");
        std::memcpy(methodBytes, &method, sizeof(method));
    }

    /// Calls the method with `data`; nothing when the owner has been destroyed.
    void operator()(const std::any& data) const {
        if (Engine::Object* o = Engine::Object::Resolve(owner)) {
            invoke(o, methodBytes, data);
        }
    }

    /// True while the owner still exists.
    bool IsAlive() const { return Engine::Object::Resolve(owner) != nullptr; }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.owner == b.owner && a.invoke == b.invoke &&
               std::memcmp(a.methodBytes, b.methodBytes, sizeof(methodBytes)) == 0;
    }

private:
    using Thunk = void (*)(Engine::Object*, const unsigned char*, const std::any&);

    template <class C>
    static void Invoke(Engine::Object* o, const unsigned char* bytes, const std::any& data) {
        void (C::*method)(const std::any&);
        std::memcpy(&method, bytes, sizeof(method));
        (static_cast<C*>(o)->*method)(data);
    }

    Engine::ObjectId owner;
    Thunk invoke;
    // The member pointer's bytes: its identity, comparable without knowing the class.
    alignas(void*) unsigned char methodBytes[2 * sizeof(void*)] = {};
};

}  // namespace Orvo
