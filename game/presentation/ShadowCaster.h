#pragma once

#include <glm/mat4x4.hpp>

#include <memory>

#include "engine/core/ProgramState.h"
#include "engine/render/RenderTexture.h"
#include "game/presentation/ShadowCasterBase.h"

namespace Orvo {

/// Renders real depth from the light into a shared 16-bit depth texture and, after every
/// render of its camera while enabled, publishes "_ShadowMatrix", "_ShadowTex",
/// "_ShadowBias" and "_OneMinusShadowStrength" for the shadow-receiving shaders.
class ShadowCaster : public ShadowCasterBase {
public:
    float shadowBias = 0.005f;
    /// Shared by every ShadowCaster; created once per run and kept.
    static std::shared_ptr<Engine::RenderTexture>& DepthTarget() {
        static Engine::Global<std::shared_ptr<Engine::RenderTexture>> target;
        return *target;
    }
    static const glm::mat4 bias;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    Target GetTarget() override;
    void Publish(const Engine::Camera& camera) override;
};

}  // namespace Orvo
