/*
 * Makes the reward screens and their item views known to the component registry, each under a
 * fixed string.
 */
#include "game/rewards/RewardTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/CharacterItemView.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/GiftScene.h"
#include "game/rewards/ShopItemView.h"
#include "game/rewards/UIChestRoom.h"
#include "game/rewards/UIShop.h"

namespace Orvo {

void RegisterRewardTypes() {
    Engine::ComponentRegistry::Register<BoxCollection>("BoxCollection");
    Engine::ComponentRegistry::Register<GiftScene>("GiftScene");
    Engine::ComponentRegistry::Register<UIChestRoom>("UIChestRoom");
    // The shop tile's base class and the character tile are registered separately, since each is a
    // type of its own; a new component here needs its own line.
    Engine::ComponentRegistry::Register<ChestItemView>("ChestItemView");
    Engine::ComponentRegistry::Register<ShopItemView>("ShopItemView");
    Engine::ComponentRegistry::Register<CharacterItemView>("CharacterItemView");
    Engine::ComponentRegistry::Register<UIShop>("UIShop");
}

}  // namespace Orvo
