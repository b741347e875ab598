#pragma once

#include <vector>

#include "engine/core/SceneRuntime.h"

namespace Engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

/// What a frame draws, gathered once per frame from the live components of the loaded
/// scenes: cameras in render order, renderers, particle systems and the main light. The
/// lists keep their capacity from frame to frame.
class RenderWorld {
public:
    void Gather(const SceneRuntime& runtime);

    /// Cameras with a target texture first, then the rest, each group by ascending depth
    /// (scene order among equals).
    const std::vector<Camera*>& Cameras() const { return cameras; }
    const std::vector<MeshRenderer*>& Renderers() const { return renderers; }
    const std::vector<ParticleSystem*>& Particles() const { return particles; }
    /// The first live light, nullptr when there is none.
    Light* MainLight() const { return light; }

private:
    std::vector<Component*> live;
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> particles;
    Light* light = nullptr;
};

}  // namespace Engine
