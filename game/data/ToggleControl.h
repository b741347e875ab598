#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Orvo {

/// An on/off switch as the tuning panel uses it; the toolkit's toggle is adapted to this.
/// Setting the state notifies the listeners when it changes.
class ToggleControl : public Engine::Component {
public:
    virtual void SetIsOn(bool on) = 0;
    virtual bool IsOn() const = 0;
    virtual void AddListener(std::function<void(bool)> listener) = 0;
};

}  // namespace Orvo
