#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// A control that runs its listeners when tapped.
class Button final : public Selectable {
public:
    Button() = default;

    /// Runs on every completed tap while the button is interactable.
    UIEvent<> onClick;

    void OnClick() override { onClick.Invoke(); }
};

}  // namespace Engine
