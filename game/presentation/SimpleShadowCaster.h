#pragma once

#include <glm/mat4x4.hpp>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Orvo {

/// The cheap shadow: the light camera draws its casters into a shared RGBA colour mask
/// (red = covered) and, after every render while enabled, publishes "_ShadowMatrix",
/// "_ShadowTex" and "_ShadowStrength".
class SimpleShadowCaster : public Engine::Component {
public:
    SimpleShadowCaster() = default;
    /// Copies the configured values; the copy finds its own camera.
    SimpleShadowCaster(const SimpleShadowCaster& other);

    float shadowStrength = 0.5f;
    std::shared_ptr<Engine::Shader> shader;
    Engine::Ref<Engine::Camera> cam;
    /// Shared by every SimpleShadowCaster; created once and never released.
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
