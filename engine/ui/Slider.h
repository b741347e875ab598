#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A control that picks a number between a minimum and a maximum. `fillRect` is stretched from
/// the start of its parent to the value and `handleRect` sits at the value, both by their
/// anchors along the slider's axis. A touch that presses the slider follows it: pressed on the
/// track the value jumps there, pressed on the handle the value moves with the finger.
class Slider final : public Selectable {
public:
    Slider() { pressedScale = 1.0f; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Runs with the new value on every change, SetValue's and range changes' included (not
    /// for SetValueWithoutNotify).
    UIEvent<float> onValueChanged;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    float GetMinValue() const { return minValue; }
    float GetMaxValue() const { return maxValue; }
    bool GetWholeNumbers() const { return wholeNumbers; }
    /// Range and rounding changes bring the value back in line, which notifies when it moves.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float GetValue() const { return value; }
    /// Clamps (and rounds, with whole numbers) the value; notifies when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The value as a fraction of the range, 0 at the minimum.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool OnPointerDown(glm::vec2 screenPoint) override;
    void OnDrag(glm::vec2 screenPoint) override;

private:
    float Constrain(float v) const;
    int Axis() const;
    bool Reversed() const;
    /// The rectangle a touch moves the value along: the handle's parent, else the fill's.
    RectTransform* Track() const;
    void UpdateVisuals();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    /// Where on the handle the touch took hold, along the axis, in the handle's space.
    float grabOffset = 0;
};

}  // namespace Engine
