#include "game/rewards/RewardExit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "game/navigation/SceneManager.h"
#include "game/services/Ads.h"

namespace Orvo {

void RewardExit::Leave(SceneID from, SceneID to) {
    SceneManager::Instance()->ShowPopupShield();
    Ads::Instance()->ShowInterstitial([from, to] {
        SceneManager* manager = SceneManager::Instance();
        manager->HidePopupShield();
        manager->ShowLoading(false, 1, [from, to] {
            SceneManager* m = SceneManager::Instance();
            m->CloseScene(from);
            m->OpenScene(to, {}, SceneOpenType::Additive);
        });
    });
}

SceneID RewardExit::AfterRewards(int keys, int needed) {
    if (keys < needed) {
        return SceneID::Gameplay;
    }
    if (Engine::SceneRuntime::HasSceneResource(SceneNames::GetSceneName(SceneID::ChestRoom))) {
        return SceneID::ChestRoom;
    }
    // Leaving for a room that cannot open would strand the player on a blank screen.
    Engine::Log::Warning(
        "REWARDS: no chest room in this build; the keys wait, the next level loads");
    return SceneID::Gameplay;
}

}  // namespace Orvo
