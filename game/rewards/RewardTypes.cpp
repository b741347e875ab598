#include "game/rewards/RewardTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/rewards/CakeBox.h"
#include "game/rewards/ShopData.h"

namespace Orvo {

void RegisterRewardTypes() {
    Engine::ComponentRegistry::Register<CakeBox>("CakeBox");
    Engine::ComponentRegistry::Register<ShopData>("ShopData");
}

}  // namespace Orvo
