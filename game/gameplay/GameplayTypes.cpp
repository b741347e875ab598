/*
 * Enters three gameplay component classes in the engine's registry with a single call, each under
 * a string that matches its class name.
 */
#include "game/gameplay/GameplayTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/gameplay/CakeBox.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplayScene.h"

namespace Orvo {

void RegisterGameplayTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Gameplay>("Gameplay");
    ComponentRegistry::Register<GameplayScene>("GameplayScene");
    ComponentRegistry::Register<CakeBox>("CakeBox");
}

}  // namespace Orvo
