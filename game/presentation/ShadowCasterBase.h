#pragma once

#include <glm/mat4x4.hpp>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Orvo {

/// What both kinds of shadow caster share: a light camera on the same object draws every
/// object with a replacement shader into the kind's class-wide texture, and after each of its
/// renders, while enabled, the kind publishes its global shader values.
class ShadowCasterBase : public Engine::Component {
public:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 512;

    float shadowStrength = 0.5f;
    std::shared_ptr<Engine::Shader> shader;
    Engine::Ref<Engine::Camera> cam;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateResources(); }
    void OnDestroy() override;
    /// Runs the set-up again after a configured value changed.
    void OnValidate() { UpdateResources(); }
    /// Finds the camera the first time, makes the class-wide texture anew when missing or of
    /// another width, and points the camera at it.
    void UpdateResources();

    /// Clip space −1..1 to texture space 0..1 on x, y and z.
    static glm::mat4 BiasMatrix();

protected:
    /// The kind's class-wide texture and how it is made.
    struct Target {
        std::shared_ptr<Engine::RenderTexture>& texture;
        const char* defaultShader;
        Engine::TextureFormat format;
        int depthBits;
        Engine::TextureFilter filter;
    };

    ShadowCasterBase() = default;

    virtual Target GetTarget() = 0;
    /// Sets the kind's global shader values after a render of `camera`.
    virtual void Publish(const Engine::Camera& camera) = 0;
    /// `bias` × projection × world-to-camera of the light camera.
    static glm::mat4 ShadowMatrix(const Engine::Camera& camera, const glm::mat4& bias);

private:
    void OnPostRender(Engine::Camera& camera);
    int listener = 0;
};

}  // namespace Orvo
