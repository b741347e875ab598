#pragma once

#include "game/academy/DrawSurface.h"

namespace Orvo {

/// A draw surface on the ring of a lower tier around an upper one; it draws as every draw surface
/// does.
class DonutSurface final : public DrawSurface {};

}  // namespace Orvo
