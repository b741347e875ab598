#pragma once

#include "game/gameplay/GameState.h"

namespace Orvo {

/// Books the loss and opens the result screen 1.5 s later in real time.
class LoseState final : public GameState {
public:
    void Enter() override;
};

}  // namespace Orvo
