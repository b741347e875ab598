#pragma once

#include "game/gameplay/GameState.h"

namespace Orvo {

/// Opens the home screen over the level and sets the level up.
class InitState final : public GameState {
public:
    void Enter() override;
};

}  // namespace Orvo
