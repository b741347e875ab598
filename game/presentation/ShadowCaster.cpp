/*
 * Supplies the depth-texture variant of the shadow caster: the target and shader the base class
 * sets up, and the global shader values set after a render of the light camera.
 */
#include "game/presentation/ShadowCaster.h"

namespace Orvo {

const glm::mat4 ShadowCaster::bias = ShadowCasterBase::BiasMatrix();

void ShadowCaster::VisitFields(Engine::FieldVisitor& v) {
    v.Field("shadowBias", shadowBias);
    ShadowCasterBase::VisitFields(v);
}

ShadowCasterBase::Target ShadowCaster::GetTarget() {
    // Bilinear: each shadow lookup blends the compares of four texels.
    return {DepthTarget(), "Frosting/Shadow Depth", Engine::TextureFormat::Depth, 16,
            Engine::TextureFilter::Bilinear};
}

void ShadowCaster::Publish(const Engine::Camera& camera) {
    Engine::Shader::SetGlobalMatrix("_ShadowMatrix", ShadowMatrix(camera, bias));
    Engine::Shader::SetGlobalTexture("_ShadowTex", DepthTarget());
    Engine::Shader::SetGlobalFloat("_ShadowBias", shadowBias);
    // Half the strength is taken from one: the default 0.5 gives 0.75, and 1 gives 0.5.
    Engine::Shader::SetGlobalFloat("_OneMinusShadowStrength", 1 - shadowStrength * 0.5f);
}

}  // namespace Orvo
