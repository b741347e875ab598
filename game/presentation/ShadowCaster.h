#pragma once

#include <glm/mat4x4.hpp>

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Orvo {

/// The set-up both kinds of shadow caster share: a light camera drawing everything with a
/// replacement shader into a class-wide texture, and the matrix into that texture.
struct ShadowCamera {
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 512;

    /// Clip space −1..1 to texture space 0..1 on x, y and z.
    static glm::mat4 BiasMatrix();
    /// Steps 1–3 of a caster's resource set-up. Finds `cam` on `owner`'s object the first
    /// time (giving it `shader` as replacement and `onRender` as post-render listener),
    /// makes `target` anew when missing or of another width, and points the camera at it.
    /// Returns the handle of the listener it added, 0 when it added none.
    static int Prepare(Engine::Component& owner, Engine::Ref<Engine::Camera>& cam,
                       const std::shared_ptr<Engine::Shader>& shader,
                       std::shared_ptr<Engine::RenderTexture>& target, Engine::TextureFormat format,
                       int depthBits, Engine::TextureFilter filter,
                       std::function<void(Engine::Camera&)> onRender);
    /// bias × projection × world-to-camera of the light camera.
    static glm::mat4 ShadowMatrix(const Engine::Camera& camera, const glm::mat4& bias);
};

/// Renders real depth from the light into a shared 16-bit depth texture and, after every
/// render of its camera while enabled, publishes "_ShadowMatrix", "_ShadowTex",
/// "_ShadowBias" and "_OneMinusShadowStrength" for the shadow-receiving shaders.
class ShadowCaster : public Engine::Component {
public:
    ShadowCaster() = default;
    /// Copies the configured values; the copy finds its own camera.
    ShadowCaster(const ShadowCaster& other);

    float shadowBias = 0.005f;
    float shadowStrength = 0.5f;
    std::shared_ptr<Engine::Shader> shader;
    Engine::Ref<Engine::Camera> cam;
    /// Shared by every ShadowCaster; created once and never released.
    static inline std::shared_ptr<Engine::RenderTexture> depthTarget;
    static const glm::mat4 bias;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateResources(); }
    void OnDestroy() override;
    /// Runs the set-up again after a configured value changed.
    void OnValidate() { UpdateResources(); }
    void UpdateResources();

private:
    void OnPostRender(Engine::Camera& camera);
    int listener = 0;
};

}  // namespace Orvo
