/*
 * Enters the presentation components into the engine's registry, each under a string key equal to
 * its class name.
 */
#include "game/presentation/PresentationTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/presentation/GradientBackground.h"
#include "game/presentation/ShadowCaster.h"
#include "game/presentation/SimpleShadowCaster.h"
#include "game/presentation/SoundManager.h"

namespace Orvo {

void RegisterPresentationTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<GradientBackground>("GradientBackground");
    // Only the two concrete casters are registered; their shared base is abstract and cannot be
    // created.
    ComponentRegistry::Register<ShadowCaster>("ShadowCaster");
    ComponentRegistry::Register<SimpleShadowCaster>("SimpleShadowCaster");
}

}  // namespace Orvo
