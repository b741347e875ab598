#pragma once

#include "game/academy/DrawSurface.h"

namespace Orvo {

/// A draw surface on a heart-shaped top; it draws as every draw surface does.
class HeartSurface final : public DrawSurface {};

}  // namespace Orvo
