#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace Orvo {

/// Paints a vertical two-colour gradient behind everything its camera shows: a hidden child
/// quad 100 units along the camera's view, on the background layer, filling the camera's
/// orthographic view, bottom edge `color0`, top edge `color1`.
class GradientBackground : public Engine::Component {
public:
    GradientBackground() = default;

    static constexpr float DISTANCE = 100;
    static constexpr int BACKGROUND_LAYER = 10;
    static constexpr float FADE_SECONDS = 1;

    Engine::Ref<Engine::Camera> camera;
    Engine::Gradient gradient;
    std::shared_ptr<Engine::Shader> shader;
    Engine::Ref<Engine::GameObject> bgObj;
    Engine::Color color0;
    Engine::Color color1;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    /// Steps a running fade.
    void Update() override;

    /// Stores `value` and shows its colours at 0 (bottom) and 1 (top).
    void SetGradient(const Engine::Gradient& value);
    /// Shows two colours directly.
    void SetGradientColor(const Engine::Color& bottom, const Engine::Color& top);
    /// Fades from the current colours to `target`'s over one second (not stored).
    void FadeTo(const Engine::Gradient& target);
    /// Rebuilds the quad with the current colours.
    void UpdateGradient();
    /// True while a fade runs.
    bool IsFading() const { return fading; }

protected:
    /// Configures the renderer of the background object (of this object when null).
    virtual void CreateMeshRenderer(Engine::Transform* _transform);

private:
    void CreateOrGetBackgroundObject();
    Engine::GameObject* CreateGradientObject(float distance);
    void BuildQuad();

    std::shared_ptr<Engine::Mesh> quad;  // rebuilt in place at every change
    bool fading = false;
    float fadeElapsed = 0;
    Engine::Color fromBottom, fromTop, toBottom, toTop;
};

}  // namespace Orvo
