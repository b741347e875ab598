#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

/// A loaded scene resource: an ordered list of root objects that it owns.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name; }
    /// True once the load has completed (objects run their lifecycle only then).
    bool IsLoaded() const { return loaded; }
    const std::vector<std::unique_ptr<GameObject>>& GetRootGameObjects() const { return roots; }

private:
    friend class SceneRuntime;
    friend class GameObject;

    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
    bool loaded = false;
    bool unloading = false;
};

}  // namespace Engine
