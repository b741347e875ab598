#pragma once

#include <glm/mat4x4.hpp>

#include <memory>

#include "engine/render/RenderTexture.h"
#include "game/presentation/ShadowCasterBase.h"

namespace Orvo {

/// The cheap shadow: the light camera draws its casters into a shared RGBA colour mask
/// (red = covered) and, after every render while enabled, publishes "_ShadowMatrix",
/// "_ShadowTex" and "_ShadowStrength".
class SimpleShadowCaster : public ShadowCasterBase {
public:
    /// Shared by every SimpleShadowCaster; created once and never released.
    static inline std::shared_ptr<Engine::RenderTexture> depthTarget;
    static const glm::mat4 bias;

protected:
    Target GetTarget() override;
    void Publish(const Engine::Camera& camera) override;
};

}  // namespace Orvo
