#pragma once

#include "game/academy/DrawSurface.h"

namespace Orvo {

/// A draw surface on a many-sided top; it draws as every draw surface does.
class PolygonSurface final : public DrawSurface {};

}  // namespace Orvo
