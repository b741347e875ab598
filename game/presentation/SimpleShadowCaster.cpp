#include "game/presentation/SimpleShadowCaster.h"

#include "engine/render/ResourceFields.h"
#include "game/presentation/ShadowCaster.h"

namespace Orvo {

const glm::mat4 SimpleShadowCaster::bias = ShadowCamera::BiasMatrix();

SimpleShadowCaster::SimpleShadowCaster(const SimpleShadowCaster& other)
    : Component(other), shadowStrength(other.shadowStrength), shader(other.shader) {}

void SimpleShadowCaster::VisitFields(Engine::FieldVisitor& v) {
    v.Field("shadowStrength", shadowStrength);
    Engine::VisitShaderField(v, "shader", shader);
}

void SimpleShadowCaster::UpdateResources() {
    const Engine::Ref<SimpleShadowCaster> self(this);
    const int added = ShadowCamera::Prepare(
        *this, cam, shader ? shader : Engine::Shader::Find("Frosting/Shadow Mask"), depthTarget,
        Engine::TextureFormat::RGBA8, 0, Engine::TextureFilter::Bilinear,
        [self](Engine::Camera& c) {
            if (SimpleShadowCaster* caster = self.Get()) {
                caster->OnPostRender(c);
            }
        });
    listener = added ? added : listener;
}

void SimpleShadowCaster::OnPostRender(Engine::Camera& camera) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    Engine::Shader::SetGlobalMatrix("_ShadowMatrix", ShadowCamera::ShadowMatrix(camera, bias));
    Engine::Shader::SetGlobalTexture("_ShadowTex", depthTarget);
    Engine::Shader::SetGlobalFloat("_ShadowStrength", shadowStrength * 0.5f);
}

void SimpleShadowCaster::OnDestroy() {
    if (cam && listener) {
        cam->RemovePostRenderListener(listener);
    }
}

}  // namespace Orvo
