#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Scene;
class Transform;

/// A named node of a scene: an active flag, a layer, a Transform and components.
/// Scenes own their root objects and every object owns its children.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    Transform* GetTransform() const { return transform; }
    Scene* GetScene() const { return scene; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    /// Switches the object on or off; components run OnEnable/OnDisable as activity changes.
    void SetActive(bool value);

    int GetLayer() const { return layer; }
    void SetLayer(int value) { layer = value < 0 || value > 31 ? 0 : value; }

    /// Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (!t->IsDestroyRequested()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
    }
    /// First component of type T on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        GetComponents(out);
        for (const auto& child : children) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components; }

    GameObject* GetParent() const { return parent; }
    const std::vector<std::unique_ptr<GameObject>>& GetChildren() const { return children; }
    /// Child by path of names separated by '/', e.g. "Rig/Camera"; "" is this object.
    GameObject* Find(std::string_view path) const;

private:
    friend class Transform;
    friend class Scene;
    friend class SceneRuntime;
    friend struct HierarchyAccess;

    void SetSceneRecursive(Scene* newScene);

    Transform* transform = nullptr;
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    bool active = true;
    int layer = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
}

}  // namespace Engine
