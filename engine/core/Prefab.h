#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace Engine {

/// A template hierarchy loaded from JSON. Its objects live outside every scene and never run
/// their lifecycle; Instantiate copies them into the world.
///
/// Format: {"name", "active", "layer", "position", "rotation" (Euler degrees or x,y,z,w),
/// "scale", "components": [{"type": registered name, "enabled", field: value…}],
/// "children": [...]}. An object reference is {"ref": "Child/Path"} from the prefab root; one
/// that finds nothing warns and stays empty, and a list of references leaves it out.
class Prefab {
public:
    explicit Prefab(std::unique_ptr<GameObject> root) : root(std::move(root)) {}

    GameObject* Root() const { return root.get(); }

    /// Builds a template from a JSON document; nullptr with one error line on bad input.
    static std::unique_ptr<Prefab> FromJson(const nlohmann::json& doc, std::string_view source);
    /// Parses text and builds a template; nullptr with one error line on bad input.
    static std::unique_ptr<Prefab> FromText(std::string_view text, std::string_view source);
    /// Deep copy of a hierarchy; references inside it point to the copy.
    static std::unique_ptr<GameObject> Clone(const GameObject& original);

private:
    std::unique_ptr<GameObject> root;
};

/// Copies a template (or a live object) under `parent`, or as a root of the active scene.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

/// Copies the object holding `component` and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, GameObject* parent = nullptr) {
    const GameObject* source = component.GetGameObject();
    GameObject* copy = Instantiate(*source, parent);
    const auto& from = source->GetComponents();
    const auto& to = copy->GetComponents();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i].get() == &component) {
            return static_cast<T*>(to[i].get());
        }
    }
    return copy->GetComponent<T>();
}

}  // namespace Engine
