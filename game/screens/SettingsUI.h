#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Orvo {

/// A panel that slides open below its place and shut again; its controls only respond while
/// it is open.
class SettingsUI : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Selectable>> items;
    Engine::Ref<Engine::RectTransform> slider;
    float transitionTime = 0.4f;
    bool value = false;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;

    void Open();
    void Close();
    /// Opens a shut panel, shuts an open one.
    void Toggle();

private:
    void Slide(float y, bool interactable);
};

}  // namespace Orvo
