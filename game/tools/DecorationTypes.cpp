/*
 * Registers the component classes of the decorating tools under fixed names. The names are string
 * literals, so renaming a class leaves its registered name unchanged unless the string is edited
 * too.
 */
#include "game/tools/DecorationTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/decoration/BezierPath.h"
#include "game/decoration/CirclePath.h"
#include "game/decoration/Drawing.h"
#include "game/decoration/Guideline.h"
#include "game/tools/BrushTip.h"
#include "game/tools/Candy.h"
#include "game/tools/Liquid.h"
#include "game/tools/Paint.h"
#include "game/tools/TwistBrush.h"

namespace Orvo {

void RegisterDecorationTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Path>("Path");
    ComponentRegistry::Register<BezierPath>("BezierPath");
    ComponentRegistry::Register<CirclePath>("CirclePath");
    ComponentRegistry::Register<Guideline>("Guideline");
    ComponentRegistry::Register<Decorator>("Decorator");
    ComponentRegistry::Register<Drawing>("Drawing");
    ComponentRegistry::Register<Brush>("Brush");
    ComponentRegistry::Register<TwistBrush>("TwistBrush");
    ComponentRegistry::Register<BrushTip>("BrushTip");
    // A subclass has an entry of its own beside its base: Candy derives from BrushMaterial and
    // Liquid from Candy, yet each is registered by itself.
    ComponentRegistry::Register<BrushMaterial>("BrushMaterial");
    ComponentRegistry::Register<Candy>("Candy");
    ComponentRegistry::Register<Liquid>("Liquid");
    ComponentRegistry::Register<Paint>("Paint");
}

}  // namespace Orvo
