#pragma once

#include "game/gameplay/GameState.h"

namespace Orvo {

/// The gameplay controller's state machine: one current state, switched by ChangeState.
class GameStateManager {
public:
    /// The current state, or nullptr before the first change.
    GameState* CurrentState() const { return currentState; }

    /// Exits the current state and enters `nextState`; nothing when it is already current.
    void ChangeState(GameState* nextState);
    /// Runs one step of the current state.
    void Update();

private:
    GameState* currentState = nullptr;
};

}  // namespace Orvo
