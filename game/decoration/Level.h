#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
class Light;
}  // namespace Engine

namespace Orvo {

class Cake;
class CakeSurface;
class CameraController;

/// A playable level: one cake whose surfaces are decorated one after the other. When the last
/// one is done the camera pulls back, the controller is told of the win and the cake swings.
class Level final : public Engine::Component {
public:
    /// How far the finished cake sits below the middle of the screen, as a share of half the
    /// screen's height: the result card covers the top of the screen.
    static constexpr float RESULT_DROP = 0.4f;

    Engine::Color backgroundColor{241 / 255.0f, 225 / 255.0f, 142 / 255.0f, 1};

    Level() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnDestroy() override;

    /// Sets every surface up, begins the first one and moves the camera to it.
    void Init();
    /// One frame of play: the current surface, then the hand-over or the win.
    void DoFrame();
    /// Moves the camera rig and turns the light (always over 0.5 s).
    void Switch(const glm::vec3& camPos, const glm::vec3& lookAt, const glm::vec3& lightRotation,
                float duration);
    /// Moves `rig` and turns `light` as Switch does, for a controller that is not the level's
    /// host (either may be null).
    static void MoveView(CameraController* rig, Engine::Light* light, const glm::vec3& camPos,
                         const glm::vec3& lookAt, const glm::vec3& lightRotation, float duration);
    /// Stops the end-of-level turn or swing where it is.
    void StopRotating();

    /// The level's cake when it has faces to decorate, else null: the level cannot be played.
    Cake* PlayableCake() const;

    const Engine::Color& BackgroundColor() const { return backgroundColor; }
    const std::vector<Engine::Ref<CakeSurface>>& Surfaces() const { return surfaces; }
    int SurfaceIndex() const { return iSurface; }
    CakeSurface* CurrentSurface() const;
    Cake* GetCake() const;
    bool IsRotating() const { return rotateTween.IsActive(); }
    /// True once the last surface is finished.
    bool Complete() const { return iSurface >= static_cast<int>(surfaces.size()); }

private:
    void BeginSurface();
    /// Where the camera looks at the finished cake: above it, so that it shows lower.
    glm::vec3 ResultAim(const Engine::Camera* camera) const;
    void FinishLevel();

    std::vector<Engine::Ref<CakeSurface>> surfaces;
    int iSurface = 0;
    Engine::Ref<CakeSurface> currentSurface;
    Engine::Ref<Cake> cake;
    Engine::Tween rotateTween;
};

}  // namespace Orvo
