#pragma once

#include "game/gameplay/GameState.h"

namespace Orvo {

/// Books the win: events, profile, statistics, the result screen.
class WinState final : public GameState {
public:
    void Enter() override;
};

}  // namespace Orvo
