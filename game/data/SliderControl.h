#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Orvo {

/// A slider as the tuning panel drives it; the interface toolkit's slider is adapted to this.
/// Setting a value clamps it to the range and notifies the listeners when it changes.
class SliderControl : public Engine::Component {
public:
    virtual void SetMinValue(float value) = 0;
    virtual void SetMaxValue(float value) = 0;
    virtual void SetValue(float value) = 0;
    virtual float GetValue() const = 0;
    virtual void AddListener(std::function<void(float)> listener) = 0;
    virtual void RemoveAllListeners() = 0;
};

}  // namespace Orvo
