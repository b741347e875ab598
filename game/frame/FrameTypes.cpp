/*
 * Ties the names "EventManager", "Utils" and "FPS" to their component classes and installs the
 * loader behind Resources::Load<StringList>.
 */
#include "game/frame/FrameTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/frame/EventManager.h"
#include "game/frame/FPS.h"
#include "game/frame/StringList.h"
#include "game/frame/Utils.h"

namespace Orvo {

void RegisterFrameTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<EventManager>("EventManager");
    ComponentRegistry::Register<Utils>("Utils");
    ComponentRegistry::Register<FPS>("FPS");
    StringList::RegisterLoader();
}

}  // namespace Orvo
