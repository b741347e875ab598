#include "game/rewards/RewardTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/rewards/CakeBox.h"

namespace Orvo {

void RegisterRewardTypes() {
    Engine::ComponentRegistry::Register<CakeBox>("CakeBox");
}

}  // namespace Orvo
