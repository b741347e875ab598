#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Orvo {

/// A drop-down that jumps to any level of the level list.
class LevelSelect : public Engine::Component {
public:
    Engine::Ref<Engine::Dropdown> dropdown;

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("dropdown", dropdown); }
    void Start() override;

private:
    void OnLevelChosen(int index);
};

}  // namespace Orvo
