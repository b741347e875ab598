/*
 * Binds five player data classes to text names in the engine's component registry, one call per
 * class, with each name spelled exactly like the class it stands for.
 */
#include "game/data/DataTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/data/Config.h"
#include "game/data/Localization.h"
#include "game/data/Preference.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"

namespace Orvo {

void RegisterDataTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Profile>("Profile");
    ComponentRegistry::Register<Preference>("Preference");
    ComponentRegistry::Register<Statistics>("Statistics");
    ComponentRegistry::Register<Config>("Config");
    ComponentRegistry::Register<Localization>("Localization");
}

}  // namespace Orvo
