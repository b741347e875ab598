/*
 * Enters the academy's component classes in the engine's component registry, each under a string
 * equal to its class name.
 */
#include "game/academy/AcademyTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/academy/AcademyGameplay.h"
#include "game/academy/AcademyGameplayScene.h"
#include "game/academy/CircleSurface.h"
#include "game/academy/DonutSurface.h"
#include "game/academy/DrawPath.h"
#include "game/academy/DrawSurface.h"
#include "game/academy/HeartSurface.h"
#include "game/academy/PieSurface.h"
#include "game/academy/PolygonSurface.h"
#include "game/academy/RectangleSurface.h"
#include "game/academy/UIAcademy.h"

namespace Orvo {

void RegisterAcademyTypes() {
    using Engine::ComponentRegistry;
    // The strings are separate from the C++ names: renaming a class leaves its entry as it was,
    // and changing a string breaks whatever looks the type up by it.
    ComponentRegistry::Register<DrawSurface>("DrawSurface");
    // The shape kinds add no behaviour to DrawSurface, but the registry works per type, so a new
    // kind needs a line of its own here.
    ComponentRegistry::Register<CircleSurface>("CircleSurface");
    ComponentRegistry::Register<DonutSurface>("DonutSurface");
    ComponentRegistry::Register<HeartSurface>("HeartSurface");
    ComponentRegistry::Register<PieSurface>("PieSurface");
    ComponentRegistry::Register<PolygonSurface>("PolygonSurface");
    ComponentRegistry::Register<RectangleSurface>("RectangleSurface");
    ComponentRegistry::Register<DrawPath>("DrawPath");
    ComponentRegistry::Register<AcademyGameplay>("AcademyGameplay");
    ComponentRegistry::Register<AcademyGameplayScene>("AcademyGameplayScene");
    ComponentRegistry::Register<UIAcademy>("UIAcademy");
}

}  // namespace Orvo
