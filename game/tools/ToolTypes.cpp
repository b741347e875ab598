/*
 * Ties the decorating components to the names they carry in the engine's ComponentRegistry. The
 * one function here takes no input and keeps no state of its own: each call hands the registry a
 * class as template argument and a name as string, so the result lives in the registry.
 */
#include "game/tools/ToolTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/BrushTip.h"
#include "game/tools/Candy.h"
#include "game/tools/Liquid.h"
#include "game/tools/Paint.h"
#include "game/tools/PastryBag.h"
#include "game/tools/PastryHard.h"
#include "game/tools/PastrySkin.h"
#include "game/tools/PastrySoft.h"
#include "game/tools/ShapeMesh.h"
#include "game/tools/ShopData.h"
#include "game/tools/Sprinkles.h"
#include "game/tools/TwistBrush.h"

namespace Orvo {

void RegisterToolTypes() {
    using Engine::ComponentRegistry;
    // The name is a string written apart from the class, so renaming a class leaves its name in
    // the registry as it was.
    ComponentRegistry::Register<Brush>("Brush");
    ComponentRegistry::Register<TwistBrush>("TwistBrush");
    ComponentRegistry::Register<BrushTip>("BrushTip");
    ComponentRegistry::Register<BrushMaterial>("BrushMaterial");
    ComponentRegistry::Register<Candy>("Candy");
    ComponentRegistry::Register<Liquid>("Liquid");
    ComponentRegistry::Register<Paint>("Paint");
    ComponentRegistry::Register<PastryBag>("PastryBag");
    ComponentRegistry::Register<PastrySkin>("PastrySkin");
    ComponentRegistry::Register<PastryHard>("PastryHard");
    ComponentRegistry::Register<PastrySoft>("PastrySoft");
    ComponentRegistry::Register<Sprinkles>("Sprinkles");
    ComponentRegistry::Register<ShapeMesh>("ShapeMesh");
    ComponentRegistry::Register<ShopData>("ShopData");
}

}  // namespace Orvo
