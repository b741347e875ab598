#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// An on/off control: a tap flips it; `graphic` (the check mark) shows only while it is on.
class Toggle final : public Selectable {
public:
    Toggle() = default;

    Ref<Graphic> graphic;
    /// Runs with the new state whenever it changes (not for SetIsOnWithoutNotify).
    UIEvent<bool> onValueChanged;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnClick() override { SetIsOn(!isOn); }

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

private:
    void ShowGraphic();

    bool isOn = true;
};

}  // namespace Engine
