#include "game/presentation/ShadowCaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ResourceFields.h"

namespace Orvo {

// ---------------------------------------------------------------------------------------------
// ShadowCamera
// ---------------------------------------------------------------------------------------------

glm::mat4 ShadowCamera::BiasMatrix() {
    glm::mat4 m(0.5f);
    m[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return m;
}

int ShadowCamera::Prepare(Engine::Component& owner, Engine::Ref<Engine::Camera>& cam,
                          const std::shared_ptr<Engine::Shader>& shader,
                          std::shared_ptr<Engine::RenderTexture>& target,
                          Engine::TextureFormat format, int depthBits, Engine::TextureFilter filter,
                          std::function<void(Engine::Camera&)> onRender) {
    int listener = 0;
    if (!cam) {
        cam = owner.GetComponent<Engine::Camera>();
        if (!cam) {
            Engine::Log::Error("RENDER: {}: a shadow caster needs a camera on its object",
                               owner.GetGameObject()->GetName());
            return 0;
        }
        cam->SetReplacementShader(shader, "");
        listener = cam->AddPostRenderListener(std::move(onRender));
    }
    if (!target || target->width != WIDTH) {
        target = std::make_shared<Engine::RenderTexture>(WIDTH, HEIGHT, depthBits, format);
        target->filter = filter;
        target->name = format == Engine::TextureFormat::Depth ? "shadow depth" : "shadow mask";
    }
    if (cam->targetTexture != target) {
        cam->targetTexture = target;
    }
    return listener;
}

glm::mat4 ShadowCamera::ShadowMatrix(const Engine::Camera& camera, const glm::mat4& bias) {
    return bias * camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
}

// ---------------------------------------------------------------------------------------------
// ShadowCaster
// ---------------------------------------------------------------------------------------------

const glm::mat4 ShadowCaster::bias = ShadowCamera::BiasMatrix();

ShadowCaster::ShadowCaster(const ShadowCaster& other)
    : Component(other),
      shadowBias(other.shadowBias),
      shadowStrength(other.shadowStrength),
      shader(other.shader) {}

void ShadowCaster::VisitFields(Engine::FieldVisitor& v) {
    v.Field("shadowBias", shadowBias);
    v.Field("shadowStrength", shadowStrength);
    Engine::VisitShaderField(v, "shader", shader);
}

void ShadowCaster::UpdateResources() {
    const Engine::Ref<ShadowCaster> self(this);
    const int added = ShadowCamera::Prepare(
        *this, cam, shader ? shader : Engine::Shader::Find("Frosting/Shadow Depth"), depthTarget,
        Engine::TextureFormat::Depth, 16, Engine::TextureFilter::Point, [self](Engine::Camera& c) {
            if (ShadowCaster* caster = self.Get()) {
                caster->OnPostRender(c);
            }
        });
    listener = added ? added : listener;
}

void ShadowCaster::OnPostRender(Engine::Camera& camera) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    Engine::Shader::SetGlobalMatrix("_ShadowMatrix", ShadowCamera::ShadowMatrix(camera, bias));
    Engine::Shader::SetGlobalTexture("_ShadowTex", depthTarget);
    Engine::Shader::SetGlobalFloat("_ShadowBias", shadowBias);
    Engine::Shader::SetGlobalFloat("_OneMinusShadowStrength", 1 - shadowStrength * 0.5f);
}

void ShadowCaster::OnDestroy() {
    if (cam && listener) {
        cam->RemovePostRenderListener(listener);
    }
}

}  // namespace Orvo
