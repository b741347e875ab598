/*
 * Swaps a finished reward screen for the next scene. Leave puts a shield and an interstitial
 * before the swap, Home goes straight to it, and both end in Cover.
 */
#include "game/rewards/RewardExit.h"

#include "game/navigation/SceneManager.h"
#include "game/services/Ads.h"

namespace Orvo {

void RewardExit::Leave(SceneID from, SceneID to) {
    SceneManager::Instance()->ShowPopupShield();
    Ads::Instance()->ShowInterstitial([from, to] {
        SceneManager::Instance()->HidePopupShield();
        Cover(from, to);
    });
}

void RewardExit::Home(SceneID from) {
    Cover(from, SceneID::Gameplay);  // the level's start opens the home screen over it
}

void RewardExit::Cover(SceneID from, SceneID to) {
    // The swap waits for the loading callback, so that the change of scenes happens behind the
    // cover.
    SceneManager::Instance()->ShowLoading(false, 1, [from, to] {
        SceneManager* m = SceneManager::Instance();
        m->CloseScene(from);
        m->OpenScene(to, {}, SceneOpenType::Additive);
    });
}

SceneID RewardExit::AfterRewards(int keys, int needed) {
    return keys >= needed ? SceneID::ChestRoom : SceneID::Gameplay;
}

}  // namespace Orvo
