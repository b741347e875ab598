/*
 * Answers from the owning object, which may be null, and reports enabled changes to the current
 * SceneRuntime.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {

Transform* Component::GetTransform() const {
    return gameObject ? gameObject->GetTransform() : nullptr;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    // Without an object or scene only the flag changes, as when FieldCopy prepares a fresh copy.
    if (gameObject && gameObject->GetScene() && SceneRuntime::HasCurrent()) {
        SceneRuntime::Current().OnComponentEnabledChanged(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && running && gameObject && gameObject->activeInHierarchy();
}

}  // namespace Engine
