#include "game/rewards/RewardTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/gameplay/CakeBox.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/GiftScene.h"
#include "game/rewards/UIChestRoom.h"

namespace Orvo {

void RegisterRewardTypes() {
    Engine::ComponentRegistry::Register<CakeBox>("CakeBox");
    Engine::ComponentRegistry::Register<BoxCollection>("BoxCollection");
    Engine::ComponentRegistry::Register<GiftScene>("GiftScene");
    Engine::ComponentRegistry::Register<UIChestRoom>("UIChestRoom");
    Engine::ComponentRegistry::Register<ChestItemView>("ChestItemView");
}

}  // namespace Orvo
