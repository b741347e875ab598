/*
 * Moves the player from a finished reward screen to the next scene through nested callbacks, so
 * each stage starts only once the one before it has called back. The scene ids are captured by
 * copy and outlive the call.
 */
#include "game/rewards/RewardExit.h"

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
    return keys >= needed ? SceneID::ChestRoom : SceneID::Gameplay;
}

}  // namespace Orvo
