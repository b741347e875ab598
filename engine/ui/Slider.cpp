/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Every
 * change of value passes through SetValueWithoutNotify, which constrains it and moves the visuals;
 * SetValue adds the event. Touches become a fraction of the track, then a value, and take the same
 * path.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace Engine {

void Slider::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("direction", direction);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("value", value);
}

void Slider::Awake() {
    Selectable::Awake();
    // Brings a value loaded out of range back in line without raising the event.
    SetValueWithoutNotify(value);
}

void Slider::SetMinValue(float v) {
    minValue = v;
    SetValue(value);
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    // The visuals update even if the value stays: 5 in a range of 0 to 10 sits at 0.5, and at 0.25
    // once the maximum is 20.
    SetValue(value);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    const float previous = value;
    SetValueWithoutNotify(newValue);
    // Compares the constrained value, so asking for 5 when already at a maximum of 1 raises
    // nothing.
    if (value != previous) {
        onValueChanged.Invoke(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Constrain(newValue);
    UpdateVisuals();
}

float Slider::GetNormalizedValue() const {
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * fraction);
}

float Slider::Constrain(float v) const {
    // The limits may come in either order.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    if (wholeNumbers) {
        // Rounding precedes the clamp, so it cannot push the value out of range.
        v = std::round(v);
    }
    // Written so that NaN lands on the minimum.
    return v >= low ? std::min(v, high) : low;
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

RectTransform* Slider::Track() const {
    // Anchors are fractions of the parent, so touches are measured on that same rectangle; without
    // one the slider's own serves.
    RectTransform* inside = handleRect ? handleRect.Get() : fillRect.Get();
    RectTransform* track = inside ? inside->GetParentRect() : nullptr;
    return track ? track : GetComponent<RectTransform>();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = std::clamp(GetNormalizedValue(), 0.0f, 1.0f);
    const float at = Reversed() ? 1 - n : n;
    if (RectTransform* fill = fillRect.Get()) {
        // A reversed slider at 0.25 fills from 0.75 to 1, with its handle at 0.75.
        fill->anchorMin[axis] = Reversed() ? at : 0.0f;
        fill->anchorMax[axis] = Reversed() ? 1.0f : at;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

bool Slider::OnPointerDown(glm::vec2 screenPoint) {
    grabOffset = 0;
    if (RectTransform* handle = handleRect.Get()) {
        const glm::vec2 local = handle->ScreenToLocal(screenPoint);
        if (handle->GetRect().Contains(local)) {
            // A touch 6 units right of the handle's centre stores 6, which OnDrag subtracts, so
            // the press itself does not shift the handle. Off the handle it stays 0.
            grabOffset = local[Axis()] - handle->GetRect().Center()[Axis()];
        }
    }
    OnDrag(screenPoint);
    return true;
}

void Slider::OnDrag(glm::vec2 screenPoint) {
    RectTransform* track = Track();
    if (!track) {
        return;
    }
    const int axis = Axis();
    const float along = track->ScreenToLocal(screenPoint)[axis] - grabOffset;
    const Rect& r = track->GetRect();
    const float length = r.Size()[axis];
    if (length <= 0) {
        return;
    }
    // On a track from -100 to 100, a touch at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    const float fraction = std::clamp((along - r.Min()[axis]) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

}  // namespace Engine
