#pragma once

#include <glm/mat4x4.hpp>

#include <memory>

#include "engine/core/ProgramState.h"
#include "engine/render/RenderTexture.h"
#include "game/presentation/ShadowCasterBase.h"

namespace Orvo {

/// The cheap shadow: the light camera draws its casters into a shared RGBA colour mask
/// (red = covered) and, after every render while enabled, publishes "_ShadowMatrix",
/// "_ShadowTex" and "_ShadowStrength".
class SimpleShadowCaster : public ShadowCasterBase {
public:
    /// Shared by every SimpleShadowCaster; created once per run and kept.
    static std::shared_ptr<Engine::RenderTexture>& DepthTarget() {
        static Engine::Global<std::shared_ptr<Engine::RenderTexture>> target;
        return *target;
    }
    static const glm::mat4 bias;

protected:
    Target GetTarget() override;
    void Publish(const Engine::Camera& camera) override;
};

}  // namespace Orvo
