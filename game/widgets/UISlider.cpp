/*
 * Binds a slider to a name label, a number label and a callback. Each change, whether dragged or
 * made through SetValue, comes back through the slider's listener to UpdateValue, which stores,
 * shows and reports it. Init calls UpdateValue itself.
 */
#include "game/widgets/UISlider.h"

#include <fmt/format.h>

namespace Orvo {
namespace {

void Show(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (Engine::Text* l = label.Get()) {
        l->SetText(std::move(text));
    }
}

}  // namespace

void UISlider::VisitFields(Engine::FieldVisitor& v) {
    v.Field("txtName", txtName);
    v.Field("slider", slider);
    v.Field("txtNumb", txtNumb);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
}

void UISlider::Connect() {
    if (!slider) {
        return;
    }
    // Connect runs from both Awake and Init; clearing first keeps one listener, where two would
    // report every change twice.
    slider->onValueChanged.RemoveAllListeners();
    Engine::Ref<UISlider> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        if (UISlider* s = self.Get()) {
            s->UpdateValue(v);
        }
    });
}

void UISlider::Init(const std::string& id, float value, float min, float max, Callback callback) {
    Show(txtName, id);
    minValue = min;
    maxValue = max;
    Connect();
    if (slider) {
        // The range before the callback, which so never sees a value clamped on the way.
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
    }
    onValueChanged = std::move(callback);
    if (slider) {
        slider->SetValueWithoutNotify(value);
        // Once in every case: a slider already at `value` would not notify.
        UpdateValue(slider->GetValue());
    }
}

void UISlider::UpdateValue(float v) {
    // Stored before the callback runs, so a callback that reads value() gets the new number.
    _curvalue = v;
    Show(txtNumb, FormatNumber(v));
    if (onValueChanged) {
        onValueChanged(v);
    }
}

void UISlider::SetValue(float v) {
    if (slider) {
        slider->SetValue(v);
    }
}

std::string UISlider::FormatNumber(float v) {
    std::string text = fmt::format("{:.2f}", v);
    // The two decimals guarantee a dot in a finite number, which stops the loop before whole
    // digits: 10 goes "10.00", "10.", "10". A tiny negative such as -0.001 ends as "-0", hence the
    // last check.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

}  // namespace Orvo
