/*
 * Makes the developer tool components known to the component registry, each under a name equal to
 * its class.
 */
#include "game/devtools/DevToolTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/devtools/LevelSelect.h"
#include "game/devtools/UITuning.h"

namespace Orvo {

void RegisterDevToolTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<LevelSelect>("LevelSelect");
    ComponentRegistry::Register<UITuning>("UITuning");
}

}  // namespace Orvo
