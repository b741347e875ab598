#include "engine/core/Object.h"

#include <vector>

#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Objects are created and destroyed on the main thread only.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so index 0 means null
    std::vector<uint32_t> freeSlots;
    size_t live = 0;

    ObjectId Add(Object* object) {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back(Slot{});
        }
        slots[index].object = object;
        ++live;
        return ObjectId{index, slots[index].generation};
    }

    void Remove(ObjectId id) {
        if (id.index >= slots.size() || slots[id.index].generation != id.generation) {
            return;  // already let go by a reset
        }
        Slot& slot = slots[id.index];
        Release(slot);
        freeSlots.push_back(id.index);
        --live;
    }

    // Generations carry on: a Ref from before the reset must not find a new object.
    void ProgramReset() {
        freeSlots.clear();
        for (uint32_t index = static_cast<uint32_t>(slots.size()) - 1; index > 0; --index) {
            if (slots[index].object) {
                Release(slots[index]);
            }
            freeSlots.push_back(index);
        }
        live = 0;
    }

    static void Release(Slot& slot) {
        slot.object = nullptr;
        ++slot.generation;
        if (slot.generation == 0) {
            slot.generation = 1;
        }
    }
};

// Never destroyed: objects held by other statics (cached prefab templates) unregister during
// exit, after function-local statics may already be gone.
Registry& GetRegistry() {
    static Global<Registry>* const registry = new Global<Registry>;
    return **registry;
}

}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string objectName) : id(GetRegistry().Add(this)), name(std::move(objectName)) {}

Object::~Object() {
    GetRegistry().Remove(id);
}

Object* Object::Resolve(ObjectId id) {
    const Registry& r = GetRegistry();
    if (id.index == 0 || id.index >= r.slots.size()) {
        return nullptr;
    }
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() {
    return GetRegistry().live;
}

}  // namespace Engine
