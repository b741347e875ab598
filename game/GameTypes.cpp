/*
 * Registers the game's component types with the engine and installs the string list loader.
 */
#include "game/GameTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/frame/EventManager.h"
#include "game/frame/FPS.h"
#include "game/frame/GameManager.h"
#include "game/frame/StringList.h"
#include "game/frame/Utils.h"
#include "game/screens/SceneManager.h"

namespace Orvo {

void RegisterGameTypes() {
    using Engine::ComponentRegistry;
    // The name is a separate string, so renaming the class in code leaves the registered name as
    // it was.
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<EventManager>("EventManager");
    ComponentRegistry::Register<Utils>("Utils");
    ComponentRegistry::Register<FPS>("FPS");
    ComponentRegistry::Register<SceneManager>("SceneManager");
    StringList::RegisterLoader();
}

}  // namespace Orvo
