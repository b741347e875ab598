/*
 * Enters the piping tools' component classes in the engine's registry, ShopData among them.
 */
#include "game/tools/BagTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/tools/PastryBag.h"
#include "game/tools/PastryHard.h"
#include "game/tools/PastrySkin.h"
#include "game/tools/PastrySoft.h"
#include "game/tools/ShapeMesh.h"
#include "game/tools/ShopData.h"
#include "game/tools/Sprinkles.h"

namespace Orvo {

// The string is the registered name and is independent of the C++ identifier: renaming a class
// leaves its name here unchanged until the string is edited too.
void RegisterBagTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<PastryBag>("PastryBag");
    ComponentRegistry::Register<PastrySkin>("PastrySkin");
    ComponentRegistry::Register<PastryHard>("PastryHard");
    ComponentRegistry::Register<PastrySoft>("PastrySoft");
    ComponentRegistry::Register<Sprinkles>("Sprinkles");
    ComponentRegistry::Register<ShapeMesh>("ShapeMesh");
    ComponentRegistry::Register<ShopData>("ShopData");
}

}  // namespace Orvo
