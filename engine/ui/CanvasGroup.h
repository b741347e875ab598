#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Group settings for an object and everything below it: `alpha` multiplies the opacity of
/// every graphic inside, `interactable` false disables every control inside, and
/// `blocksRaycasts` false lets touches pass through the group's graphics.
/// `ignoreParentGroups` makes the group start afresh instead of combining with outer groups.
class CanvasGroup final : public Component {
public:
    CanvasGroup() = default;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void VisitFields(FieldVisitor& v) override {
        v.Field("alpha", alpha);
        v.Field("interactable", interactable);
        v.Field("blocksRaycasts", blocksRaycasts);
        v.Field("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace Engine
