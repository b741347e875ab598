#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Clips the drawing and the touches of everything below its object to its rectangle (the
/// screen-aligned bounds of it, when rotated).
class RectMask2D final : public Component {
public:
    RectMask2D() = default;
};

}  // namespace Engine
