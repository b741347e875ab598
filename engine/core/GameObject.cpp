/*
 * Implements the object tree: an object owns its children and components and reaches upwards
 * through its parent. Changes to activity or components are stored first and then reported to the
 * current SceneRuntime if the object is in a scene. Activity is worked out by climbing the
 * parents, while Find and SetSceneRecursive descend through the children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"

namespace Engine {

GameObject::GameObject(std::string objectName) : Object(std::move(objectName)) {
    auto t = std::make_unique<Transform>();
    transform = t.get();
    // The link is set by hand because AddComponent refuses a Transform.
    t->gameObject = this;
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children.clear();
    while (!components.empty()) {
        components.pop_back();
    }
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent) {
        if (!o->active) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (active == value) {
        return;
    }
    // This must be read before the flag changes, as the runtime can no longer work out the earlier
    // state afterwards.
    const bool wasLive = scene && scene->IsLoaded() && activeInHierarchy();
    active = value;
    if (scene && SceneRuntime::HasCurrent()) {
        SceneRuntime::Current().OnActivityChanged(this, wasLive);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) {
        return nullptr;
    }
    if (dynamic_cast<Transform*>(component.get())) {
        Log::Error("OBJECT: {}: an object has exactly one Transform", GetName());
        return nullptr;
    }
    Component* c = component.get();
    c->gameObject = this;
    components.push_back(std::move(component));
    // By now the component is linked and stored, so code run by this call can already reach its
    // object.
    if (scene && SceneRuntime::HasCurrent()) {
        SceneRuntime::Current().OnComponentAdded(c);
    }
    return c;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty and "." parts are skipped, so "/A//B/" means the same as "A/B", and an empty path
        // yields this object.
        if (part.empty() || part == ".") {
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& child : node->children) {
            // The first child with the name is followed without backtracking: given two children
            // A, a B under the second is not found.
            if (child->GetName() == part) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
    }
    return const_cast<GameObject*>(node);
}

void GameObject::SetSceneRecursive(Scene* newScene) {
    scene = newScene;
    for (auto& child : children) {
        child->SetSceneRecursive(newScene);
    }
}

}  // namespace Engine
