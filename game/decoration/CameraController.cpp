/*
 * Runs two animations that exclude each other: a move glides this component's own object, a shake
 * jolts the gameplay camera, and starting either kills whichever is running. A tween that
 * completes empties its handle, and destruction kills both.
 */
#include "game/decoration/CameraController.h"

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/decoration/LevelHost.h"

namespace Orvo {

using Engine::Ease;
using Engine::TransformTweens;

void CameraController::Move(const glm::vec3& position, const glm::vec3& lookAt, float duration) {
    shakeTween.Kill();
    StopAnimation();
    Engine::Transform* rig = GetTransform();
    // The direction is taken from the destination, not from where the rig is now, so the rig faces
    // the target on arrival; position and rotation share one duration and ease to end together.
    const glm::quat look = Engine::LookRotation(lookAt - position, {0, 1, 0});
    cameraAnimation = Engine::Tweens::NewSequence();
    cameraAnimation
        .Append(TransformTweens::LocalMove(rig, position, duration).SetEase(Ease::InOutCubic))
        .Join(TransformTweens::LocalRotate(rig, look, duration).SetEase(Ease::InOutCubic))
        .SetTarget(this)
        .OnComplete([self = Engine::Ref<CameraController>(this)] {
            if (self) {
                self->cameraAnimation = {};
            }
        });
}

// A running move is stopped even when there is no host or camera to shake.
void CameraController::Shake() {
    StopAnimation();
    shakeTween.Kill();
    LevelHost* gameplay = LevelHost::Current();
    Engine::Camera* camera = gameplay ? gameplay->GetCamera() : nullptr;
    if (!camera) {
        return;
    }
    shakeTween =
        TransformTweens::ShakePosition(camera->GetTransform(), 0.35f, 0.05f, 10, 90, false, true)
            .OnComplete([self = Engine::Ref<CameraController>(this)] {
                if (self) {
                    self->shakeTween = {};
                }
            });
}

void CameraController::StopAnimation() {
    cameraAnimation.Kill();
    cameraAnimation = {};
}

void CameraController::OnDestroy() {
    shakeTween.Kill();
    cameraAnimation.Kill();
}

}  // namespace Orvo
