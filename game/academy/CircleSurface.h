#pragma once

#include "game/academy/DrawSurface.h"

namespace Orvo {

/// A draw surface on a round top; it draws as every draw surface does.
class CircleSurface final : public DrawSurface {};

}  // namespace Orvo
