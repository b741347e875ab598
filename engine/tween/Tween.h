#pragma once

#include "engine/tween/TweenHandle.h"

namespace Engine {

/// Handle of a tween or of a delayed call (see TweenHandle for the controls).
class Tween final : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
};

}  // namespace Engine
