#pragma once

#include "game/academy/DrawSurface.h"

namespace Orvo {

/// A draw surface on a slice of a round top; it draws as every draw surface does.
class PieSurface final : public DrawSurface {};

}  // namespace Orvo
