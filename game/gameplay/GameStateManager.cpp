/*
 * Switches and steps the current state: Exit runs while the old state is still current, Enter when
 * the new one already is.
 */
#include "game/gameplay/GameStateManager.h"

namespace Orvo {

void GameStateManager::ChangeState(GameState* nextState) {
    if (nextState == currentState) {
        return;
    }
    if (currentState) {
        currentState->Exit();
    }
    currentState = nextState;
    if (currentState) {
        currentState->Enter();
    }
}

void GameStateManager::Update() {
    if (currentState) {
        currentState->Execute();
    }
}

}  // namespace Orvo
