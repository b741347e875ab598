#pragma once

#include "game/navigation/SceneID.h"

namespace Orvo {

/// How the reward screens hand over: behind the popup shield an interstitial may run, then
/// the loading cover comes up and the next scene replaces this one.
class RewardExit {
public:
    /// Closes `from` and opens `to` (additive) behind the shield, the ad and the cover.
    static void Leave(SceneID from, SceneID to);
    /// Closes `from`, a screen that cannot show its reward, for the level and its home screen,
    /// behind the cover only.
    static void Home(SceneID from);
    /// The chest room with `keys` >= `needed`, else the next level.
    static SceneID AfterRewards(int keys, int needed);

private:
    static void Cover(SceneID from, SceneID to);
};

}  // namespace Orvo
