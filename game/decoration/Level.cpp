/*
 * Runs the surfaces of one cake in order and ends with the win. Init collects and measures the
 * surfaces, hides them and begins the first; DoFrame then drives the one at iSurface until it is
 * finished, moves the index on and begins the next. BeginSurface and FinishLevel steer camera and
 * light through Switch, which reaches them by the current LevelHost. Init must come before
 * DoFrame, since an empty surface list already counts as complete.
 */
#include "game/decoration/Level.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/tween/TransformTweens.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/LevelHost.h"

namespace Orvo {

using Engine::Ease;
using Engine::TransformTweens;

void Level::VisitFields(Engine::FieldVisitor& v) {
    v.Field("backgroundColor", backgroundColor);
}

void Level::OnDestroy() {
    // The final swing loops for ever, so it has to be stopped here.
    rotateTween.Kill();
}

void Level::Init() {
    LevelHost* gameplay = LevelHost::Current();
    cake = PlayableCake();
    if (!cake) {
        Engine::Log::Error("LEVEL: {}: no cake with surfaces; nothing to play",
                           GetGameObject()->GetName());
        // The surface list stays empty, so Complete is true and DoFrame does nothing: such a level
        // reports no win.
        return;
    }
    surfaces = cake->Surfaces();
    currentSurface = surfaces[0];
    for (const Engine::Ref<CakeSurface>& surface : surfaces) {
        surface->Init(false, true);
        surface->GetGameObject()->SetActive(false);
        if (gameplay) {
            gameplay->SetTotalLength(gameplay->TotalLength() + surface->TotalLength());
        }
    }
    // Without a host the surfaces are set up but none is begun.
    if (gameplay) {
        BeginSurface();
        if (Engine::Camera* camera = gameplay->GetCamera()) {
            camera->backgroundColor = backgroundColor;
        }
    }
}

// Needs a current host and a set currentSurface; Init and DoFrame assign the surface before they
// call this.
void Level::BeginSurface() {
    LevelHost* gameplay = LevelHost::Current();
    CakeSurface* surface = currentSurface.Get();
    surface->Begin(gameplay->PastryBagRef(), gameplay);
    Switch(surface->CameraPosition(), {0, 0, 0}, surface->LightRotation(), 1);
}

void Level::DoFrame() {
    // Also keeps FinishLevel to a single run, because the index stays at the end after it.
    if (Complete()) {
        return;
    }
    CakeSurface* surface = surfaces[static_cast<size_t>(iSurface)].Get();
    surface->DoFrame();
    if (!surface->Finished()) {
        return;
    }
    surface->HideObstacles();
    // Passes over surfaces that are finished already: with three surfaces, 0 just done and 1
    // finished too, iSurface goes from 0 to 2.
    while (!Complete() && surfaces[static_cast<size_t>(iSurface)]->Finished()) {
        ++iSurface;
    }
    if (!Complete()) {
        currentSurface = surfaces[static_cast<size_t>(iSurface)];
        BeginSurface();
        return;
    }
    FinishLevel();
}

glm::vec3 Level::ResultAim(const Engine::Camera* camera) const {
    const glm::vec3 centre = GetTransform()->GetPosition();
    if (!camera) {
        return centre;
    }
    // Half the height the camera sees at the cake's distance, measured from the place it will move
    // to. At distance 10 with a 60 degree view this is 10 * tan(30) = 5.77, so the aim rises by
    // 5.77 * 0.4 = 2.31.
    const float halfHeight = glm::distance(cake->CameraPosition(), centre) *
                             std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    return centre + glm::vec3(0, halfHeight * RESULT_DROP, 0);
}

void Level::FinishLevel() {
    LevelHost* gameplay = LevelHost::Current();
    Switch(cake->CameraPosition(), ResultAim(gameplay->GetCamera()), gameplay->LightRotation(), 2);
    gameplay->Win();
    Engine::Ref<Level> self(this);
    // A turn to 20 degrees comes first, then an endless swing between 20 and -20. The second tween
    // replaces the first in rotateTween, so that StopRotating and OnDestroy reach the one that is
    // running.
    rotateTween = TransformTweens::LocalRotate(GetTransform(), glm::vec3{0, 20, 0}, 2.5f,
                                               Engine::RotateMode::FastBeyond360)
                      .SetEase(Ease::InOutCubic)
                      .OnComplete([self] {
                          if (!self) {
                              return;
                          }
                          self->rotateTween = TransformTweens::LocalRotate(
                                                  self->GetTransform(), glm::vec3{0, -20, 0}, 2.5f)
                                                  .SetEase(Ease::InOutCubic)
                                                  .SetDelay(0.3f)
                                                  .SetLoops(-1, Engine::LoopType::Yoyo);
                      });
}

void Level::Switch(const glm::vec3& camPos, const glm::vec3& lookAt, const glm::vec3& lightRotation,
                   float duration) {
    if (LevelHost* gameplay = LevelHost::Current()) {
        MoveView(gameplay->GetCameraController(), gameplay->GetLight(), camPos, lookAt,
                 lightRotation, duration);
    }
}

void Level::MoveView(CameraController* rig, Engine::Light* light, const glm::vec3& camPos,
                     const glm::vec3& lookAt, const glm::vec3& lightRotation, float duration) {
    if (rig) {
        rig->Move(camPos, lookAt, duration);
    }
    if (light) {
        TransformTweens::LocalRotate(light->GetTransform(), Engine::EulerToQuat(lightRotation),
                                     0.5f)
            .SetEase(Ease::InOutCubic);
    }
}

void Level::StopRotating() {
    rotateTween.Kill();
    rotateTween = {};
}

Cake* Level::PlayableCake() const {
    Cake* found = GetGameObject()->GetComponentInChildren<Cake>(true);
    return found && !found->Surfaces().empty() ? found : nullptr;
}

CakeSurface* Level::CurrentSurface() const {
    return currentSurface.Get();
}

Cake* Level::GetCake() const {
    return cake.Get();
}

}  // namespace Orvo
