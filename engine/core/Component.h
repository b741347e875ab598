#pragma once

#include <cstdint>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// A piece of behaviour or data attached to a GameObject.
///
/// Lifecycle, driven by the SceneRuntime: Awake when the object is first active in the
/// hierarchy (at once inside AddComponent on an active object), OnEnable each time it becomes
/// active and enabled, Start once before its first Update, then Update and LateUpdate every
/// frame, OnDisable when it stops being active, OnDestroy when it is destroyed (only if it
/// was awoken). Updates run in the order in which components became enabled.
class Component : public Object {
public:
    Component() = default;
    /// Instantiate copies a component through its declared fields (FieldCopy), never by C++
    /// copy, so runtime state stays with the original.
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* GetGameObject() const { return gameObject; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return enabled; }
    /// Switches the component on or off; OnEnable/OnDisable run when that changes activity.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    /// Counts the times this component stopped being active; routines started before a
    /// change belong to an earlier activation and stop.
    uint32_t GetActivationEpoch() const { return activationEpoch; }

    template <class T>
    T* GetComponent() const;

    /// Declares the serialised fields of the type (see FieldVisitor).
    virtual void VisitFields(FieldVisitor&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}

private:
    friend class GameObject;
    friend class SceneRuntime;
    friend struct HierarchyAccess;

    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool running = false;  // OnEnable ran and OnDisable has not
    int32_t updateSlot = -1;
    int32_t startSlot = -1;
    uint32_t activationEpoch = 0;
};

}  // namespace Engine
