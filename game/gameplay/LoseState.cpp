/*
 * Handles a lost level: it logs and records the failure, counts the play and vibrates at once, and
 * leaves the result screen to a delayed call.
 */
#include "game/gameplay/LoseState.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/frame/Utils.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplayScene.h"
#include "game/navigation/SceneManager.h"
#include "game/services/Analytics.h"

namespace Orvo {

void LoseState::Enter() {
    Analytics::Instance()->LogEvent(fmt::format("level_{}_failed", Profile::Instance()->Level()));
    GameplayScene::NoteResult(Profile::Instance()->Level(), false);
    Statistics::Instance()->CountPlay();
    Utils::Instance()->VibrateMedium();
    // Tied to the controller: a scene reloaded within the delay opens no stale result.
    Engine::Tweens::DelayedCall(
        1.5f, [] { SceneManager::Instance()->OpenScene(SceneID::Result, false); }, true)
        .SetTarget(Gameplay::Instance());
    // The sound does not wait for the result screen, since DelayedCall only schedules its function
    // and returns.
    Gameplay::PlaySound("game_over");
}

}  // namespace Orvo
