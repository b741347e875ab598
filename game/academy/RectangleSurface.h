#pragma once

#include "game/academy/DrawSurface.h"

namespace Orvo {

/// A draw surface on a square top or a side band; it draws as every draw surface does.
class RectangleSurface final : public DrawSurface {};

}  // namespace Orvo
