#pragma once

#include "game/gameplay/GameState.h"

namespace Orvo {

/// Holds the level still: every step does nothing.
class PauseState final : public GameState {};

}  // namespace Orvo
