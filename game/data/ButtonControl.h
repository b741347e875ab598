#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Orvo {

/// A button as the tuning panel uses it; the toolkit's button is adapted to this.
class ButtonControl : public Engine::Component {
public:
    virtual void AddListener(std::function<void()> listener) = 0;
};

}  // namespace Orvo
