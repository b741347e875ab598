/*
 * Records a won level on entry: it logs the event, notes the result, advances the profile, adds
 * the keys, then asks the scene manager for the result screen.
 */
#include "game/gameplay/WinState.h"

#include <fmt/format.h>

#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/frame/Utils.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplayScene.h"
#include "game/navigation/SceneManager.h"
#include "game/services/Analytics.h"

namespace Orvo {

void WinState::Enter() {
    Profile* profile = Profile::Instance();
    Gameplay* gameplay = Gameplay::Instance();
    // The event and the noted result must read the level number before AddLevels below adds to it.
    Analytics::Instance()->LogEvent(fmt::format("level_{}_complete", profile->Level()));
    GameplayScene::NoteResult(profile->Level(), true);
    Gameplay::PlaySound("success");
    profile->AddLevels(1);
    if (auto* scene = gameplay->GetComponent<GameplayScene>()) {
        scene->RefreshSkip();
    }
    Statistics::Instance()->CountPlay();
    profile->AddKeys(gameplay->KeyAmount());
    gameplay->ShowWinFx();
    SceneManager::Instance()->OpenScene(SceneID::Result, true);
    Utils::Instance()->Vibrate(40, 100);
}

}  // namespace Orvo
