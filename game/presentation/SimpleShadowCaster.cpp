/*
 * Supplies the colour-mask variant of the shadow caster, whose target has no depth bits.
 */
#include "game/presentation/SimpleShadowCaster.h"

namespace Orvo {

const glm::mat4 SimpleShadowCaster::bias = ShadowCasterBase::BiasMatrix();

ShadowCasterBase::Target SimpleShadowCaster::GetTarget() {
    return {DepthTarget(), "Frosting/Shadow Mask", Engine::TextureFormat::RGBA8, 0,
            Engine::TextureFilter::Bilinear};
}

void SimpleShadowCaster::Publish(const Engine::Camera& camera) {
    Engine::Shader::SetGlobalMatrix("_ShadowMatrix", ShadowMatrix(camera, bias));
    Engine::Shader::SetGlobalTexture("_ShadowTex", DepthTarget());
    // Halved, so the default 0.5 goes out as 0.25; unlike ShadowCaster, it is not subtracted from
    // one.
    Engine::Shader::SetGlobalFloat("_ShadowStrength", shadowStrength * 0.5f);
}

}  // namespace Orvo
