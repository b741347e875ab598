#pragma once

#include "game/gameplay/GameState.h"

namespace Orvo {

/// Steps the level once per frame while the player decorates.
class PlayState final : public GameState {
public:
    void Enter() override;
    void Execute() override;
};

}  // namespace Orvo
