/*
 * Steps the level one frame on entry and on each Execute, or does nothing without a level.
 */
#include "game/gameplay/PlayState.h"

#include "game/decoration/Level.h"
#include "game/gameplay/Gameplay.h"

namespace Orvo {

namespace {

void StepLevel() {
    if (Level* level = Gameplay::Instance()->GetLevel()) {
        level->DoFrame();
    }
}

}  // namespace

void PlayState::Enter() {
    StepLevel();
}

void PlayState::Execute() {
    StepLevel();
}

}  // namespace Orvo
