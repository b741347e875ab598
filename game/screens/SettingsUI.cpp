/*
 * Slides a panel between its resting place and a position one panel height lower, then switches a
 * list of controls on or off. Open, Close and Toggle end in Slide, which starts the motion as a
 * tween and the switch as a separate delayed call of the same length. Enabling the component runs
 * Close.
 */
#include "game/screens/SettingsUI.h"

#include "engine/tween/Tweens.h"

namespace Orvo {

void SettingsUI::VisitFields(Engine::FieldVisitor& v) {
    v.Field("items", items);
    v.Field("slider", slider);
    v.Field("transitionTime", transitionTime);
    v.Field("value", value);
}

void SettingsUI::OnEnable() {
    Close();
}

void SettingsUI::Open() {
    Engine::RectTransform* panel = slider.Get();
    if (panel) {
        // The height is read right after this refresh and sets the distance: a panel 300 high
        // slides to y = -300.
        panel->RefreshLayout();
    }
    Slide(panel ? -panel->GetRect().height : 0.0f, true);
}

void SettingsUI::Close() {
    Slide(0.0f, false);
}

void SettingsUI::Toggle() {
    const bool wasOpen = value;
    value = !value;
    if (wasOpen) {
        Close();
    } else {
        Open();
    }
}

void SettingsUI::Slide(float y, bool interactable) {
    Engine::Ref<Engine::RectTransform> panel = slider;
    if (panel) {
        Engine::Tweens::To([panel] { return panel ? panel->anchoredPosition.y : 0.0f; },
                           [panel](float value) {
                               if (panel) {
                                   panel->anchoredPosition.y = value;
                               }
                           },
                           y, transitionTime)
            .SetTarget(panel.Get());
    }
    Engine::Ref<SettingsUI> self(this);
    // The wait equals the slide's time, so the controls change state at its end, in both
    // directions.
    Engine::Tweens::DelayedCall(transitionTime, [self, interactable] {
        if (!self) {
            return;
        }
        for (const auto& item : self->items) {
            if (item) {
                item->interactable = interactable;
            }
        }
    }).SetTarget(this);
}

}  // namespace Orvo
