#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace Orvo {

/// Reuses copies of a template (a GameObject or a component type). Spawn and Despawn
/// neither activate, deactivate nor reset an instance: its user does.
template <class T>
requires std::is_base_of_v<Engine::Object, T>
class ObjectPool {
public:
    ObjectPool(T* templateInstance, int capacity) : source(templateInstance) {
        inactive.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
    }

    /// The most recently returned free instance, else a new copy of the template; nullptr
    /// (with an error line) when neither exists.
    T* Spawn() {
        // Instances destroyed while they waited in the pool are skipped.
        while (!inactive.empty()) {
            T* instance = inactive.back().Get();
            inactive.pop_back();
            if (instance) {
                return instance;
            }
        }
        const T* original = source.Get();
        if (!original) {
            Engine::Log::Error("POOL: the template is gone; nothing to spawn");
            return nullptr;
        }
        return Engine::Instantiate(*original);
    }

    /// Makes `instance` the next one Spawn hands out; nullptr is ignored.
    void Despawn(T* instance) {
        if (instance) {
            inactive.emplace_back(instance);
        }
    }

    /// Free instances waiting for reuse.
    size_t InactiveCount() const { return inactive.size(); }

private:
    Engine::Ref<T> source;
    std::vector<Engine::Ref<T>> inactive;
};

}  // namespace Orvo
