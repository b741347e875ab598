/*
 * Sets up a light camera to render into a texture shared by one kind of caster. UpdateResources
 * asks the derived class for its target, hooks the camera once and assigns the texture. After a
 * render the camera's listener leads through OnPostRender to the derived Publish, until OnDestroy
 * removes it.
 */
#include "game/presentation/ShadowCasterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ResourceFields.h"

namespace Orvo {

void ShadowCasterBase::VisitFields(Engine::FieldVisitor& v) {
    v.Field("shadowStrength", shadowStrength);
    Engine::VisitShaderField(v, "shader", shader);
}

glm::mat4 ShadowCasterBase::BiasMatrix() {
    // Halves x, y and z, then adds 0.5 through the translation column: −1 becomes 0 and 1 becomes
    // 1.
    glm::mat4 m(0.5f);
    m[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return m;
}

glm::mat4 ShadowCasterBase::ShadowMatrix(const Engine::Camera& camera, const glm::mat4& bias) {
    return bias * camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
}

void ShadowCasterBase::UpdateResources() {
    const Target target = GetTarget();
    if (!cam) {
        cam = GetComponent<Engine::Camera>();
        if (!cam) {
            Engine::Log::Error("RENDER: {}: a shadow caster needs a camera on its object",
                               GetGameObject()->GetName());
            return;
        }
        cam->SetReplacementShader(shader ? shader : Engine::Shader::Find(target.defaultShader), "");
        // The listener holds a ref, so a call after the caster is gone does nothing.
        const Engine::Ref<ShadowCasterBase> self(this);
        listener = cam->AddPostRenderListener([self](Engine::Camera& c) {
            if (ShadowCasterBase* caster = self.Get()) {
                caster->OnPostRender(c);
            }
        });
    }
    // This refers to the derived class's static pointer, so assigning it replaces the texture for
    // that whole class.
    std::shared_ptr<Engine::RenderTexture>& texture = target.texture;
    if (!texture || texture->width != WIDTH) {
        texture =
            std::make_shared<Engine::RenderTexture>(WIDTH, HEIGHT, target.depthBits, target.format);
        texture->filter = target.filter;
        texture->name =
            target.format == Engine::TextureFormat::Depth ? "shadow depth" : "shadow mask";
    }
    if (cam->targetTexture != texture) {
        cam->targetTexture = texture;
    }
}

void ShadowCasterBase::OnPostRender(Engine::Camera& camera) {
    if (IsActiveAndEnabled()) {
        Publish(camera);
    }
}

void ShadowCasterBase::OnDestroy() {
    if (cam && listener) {
        cam->RemovePostRenderListener(listener);
    }
}

}  // namespace Orvo
