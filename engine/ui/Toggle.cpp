/*
 * Stores an on/off state and fades a linked graphic to match, telling listeners only when SetIsOn
 * really changes it.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("isOn", isOn);
    v.Field("graphic", graphic);
}

void Toggle::Awake() {
    Selectable::Awake();
    // VisitFields can set isOn directly, so the graphic is matched here.
    ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) {
        g->SetFade(isOn ? 1.0f : 0.0f);
    }
}

}  // namespace Engine
