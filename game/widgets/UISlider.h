#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// One labelled slider of the tuning panel: shows the value's name and current number and
/// hands every change to its callback.
class UISlider : public Engine::Component {
public:
    using Callback = std::function<void(float)>;

    /// The value's name, the control that moves it, and its current number.
    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> txtNumb;
    float minValue = 0;
    float maxValue = 1;
    Callback onValueChanged;

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Makes UpdateValue the slider's only listener.
    void Awake() override { Connect(); }

    /// Shows `id`, sets the range, then the value, which it shows and reports once (connecting
    /// first: a slider on a hidden panel has not woken yet).
    void Init(const std::string& id, float value, float min, float max, Callback callback);
    /// Called by the slider on every change: shows the number and calls the callback.
    void UpdateValue(float v);
    /// Moves the slider (which calls UpdateValue when the value changes).
    void SetValue(float v);
    float value() const { return _curvalue; }

    /// At most two decimals, no trailing zeros: 3 → "3", 2.5 → "2.5", 1.006 → "1.01".
    static std::string FormatNumber(float v);

private:
    void Connect();

    float _curvalue = 0;
};

}  // namespace Orvo
