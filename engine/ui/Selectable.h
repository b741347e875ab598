#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Base of the controls a touch can press (buttons, toggles, drop-downs, sliders). The event system
/// presses it when a touch starts on it and clicks it when the same touch ends on it. While
/// pressed it tints its target graphic and draws slightly smaller; when not interactable
/// (its own flag or an enclosing group's) it shows the disabled tint and ignores touches.
class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;

    /// True when its own flag and every enclosing canvas group allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    /// The event system's press state: a touch holds it and is over it.
    void SetPressed(bool value) { pressed = value; }
    /// A completed tap on the control.
    virtual void OnClick() {}
    /// A touch pressed the control at a screen point; true when the control follows that
    /// touch from now on (a slider), which keeps enclosing scroll views from dragging.
    virtual bool OnPointerDown(glm::vec2 /*screenPoint*/) { return false; }
    /// A touch the control follows moved to a screen point.
    virtual void OnDrag(glm::vec2 /*screenPoint*/) {}

    /// Tints the target graphic for the current state; returns the scale to draw at.
    float ApplyVisualState(bool groupsInteractable);

protected:
    Selectable() = default;

private:
    bool pressed = false;
};

}  // namespace Engine
