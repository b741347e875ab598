#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Orvo {

/// A drop-down that jumps to any level of the level list.
class LevelSelect : public Engine::Component {
public:
    /// Sort order of its canvas: over the screens, beside the tuning panel.
    static constexpr int SORT_ORDER = 100;

    Engine::Ref<Engine::Dropdown> dropdown;

    /// Builds the developers' level chooser on its own canvas at the top of the screen, under
    /// `parent` (a scene root when null).
    static LevelSelect* Create(Engine::GameObject* parent = nullptr);

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("dropdown", dropdown); }
    void Start() override;

private:
    void OnLevelChosen(int index);
};

}  // namespace Orvo
