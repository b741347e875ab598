/*
 * Holds a control's pressed flag and derives from it, the control's own switch and the enclosing
 * canvas groups whether it responds and how it looks. ApplyVisualState takes the groups' verdict
 * from its caller, while IsInteractable walks the parents itself.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::VisitFields(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("targetGraphic", targetGraphic);
    v.Field("normalColor", normalColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("pressedScale", pressedScale);
}

void Selectable::Awake() {
    // A graphic that was already assigned is kept.
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    pressed = false;
    if (Graphic* g = targetGraphic.Get()) {
        g->SetTint(Color::White());
    }
}

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    for (const GameObject* o = GetGameObject(); o; o = o->GetParent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        // A disabled group neither blocks nor cuts off the groups above it.
        if (!group || !group->IsEnabled()) {
            continue;
        }
        if (!group->interactable) {
            return false;
        }
        // Tested after the group's own flag, so a group that ignores its parents can still block.
        if (group->ignoreParentGroups) {
            break;
        }
    }
    return true;
}

float Selectable::ApplyVisualState(bool groupsInteractable) {
    const bool enabled = interactable && groupsInteractable;
    // Disabled wins over pressed, for both tint and scale.
    const bool down = enabled && pressed;
    if (Graphic* g = targetGraphic.Get()) {
        g->SetTint(!enabled ? disabledColor : down ? pressedColor : normalColor);
    }
    return down ? pressedScale : 1.0f;
}

}  // namespace Engine
