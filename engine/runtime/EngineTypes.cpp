/*
 * Registers the engine's core, physics, audio, render, UI and video types, along with the core
 * resource loaders, through one call, starting with the core.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/video/VideoTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterCoreLoaders();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterUITypes();
    RegisterVideoTypes();
}

}  // namespace Engine
