#pragma once

#include "game/gameplay/GameState.h"

namespace Orvo {

/// The player decorates the cake box with the pencil; when its last path is done the box
/// turns and sways, the pencil rises and the upgrade is offered.
class BoxState final : public GameState {
public:
    void Execute() override;
};

}  // namespace Orvo
