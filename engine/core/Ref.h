#pragma once

#include "engine/core/Object.h"

namespace Engine {

/// Weak handle to an object: reads as empty once the object has been destroyed.
/// Hold these across frames; raw pointers live within one call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? static_cast<const Object*>(object)->GetId() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId GetId() const { return id; }
    void SetId(ObjectId value) { id = value; }
    void Reset() { id = {}; }
    /// The stored id itself, for field visitors that fill or remap it.
    ObjectId& IdSlot() { return id; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id == b.id; }

private:
    ObjectId id;
};

}  // namespace Engine
