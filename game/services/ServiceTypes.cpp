/*
 * Enters the service component types in the engine's registry, each under a text name that matches
 * its class but is written separately, so renaming a class leaves the registered name unchanged.
 */
#include "game/services/ServiceTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/AttributionCallbacks.h"
#include "game/services/MiniXPromoManager.h"

namespace Orvo {

void RegisterServiceTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Analytics>("Analytics");
    ComponentRegistry::Register<Ads>("Ads");
    ComponentRegistry::Register<MiniXPromoManager>("MiniXPromoManager");
    ComponentRegistry::Register<AttributionCallbacks>("AttributionCallbacks");
}

}  // namespace Orvo
