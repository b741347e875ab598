#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Generational index of a live object; the null id has generation 0.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

/// Base of everything that lives in a scene and can be destroyed. Registers itself so that
/// weak handles (Ref<T>) can tell whether it still exists.
class Object {
public:
    Object();
    explicit Object(std::string name);
    /// Every object has an id of its own; Instantiate makes new objects instead of copies.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId GetId() const { return id; }
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// True once Destroy has been called; the object itself goes at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested; }

    /// The object behind an id, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectId id);
    /// How many objects exist right now (tests and leak checks).
    static size_t LiveCount();

protected:
    friend class SceneRuntime;
    void MarkDestroyRequested() { destroyRequested = true; }

private:
    ObjectId id;
    std::string name;
    bool destroyRequested = false;
};

}  // namespace Engine
