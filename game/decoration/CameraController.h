#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Orvo {

/// Moves the camera rig between the cake's faces and shakes the camera on a hit.
class CameraController final : public Engine::Component {
public:
    CameraController() = default;

    /// Glides the rig to `position`, looking at `lookAt`, over `duration` seconds.
    void Move(const glm::vec3& position, const glm::vec3& lookAt, float duration);
    /// Shakes the gameplay camera briefly; stops a running move.
    void Shake();
    /// Stops a running move where it is.
    void StopAnimation();

    bool IsMoving() const { return cameraAnimation.IsActive(); }
    bool IsShaking() const { return shakeTween.IsActive(); }

    void OnDestroy() override;

private:
    Engine::Tween shakeTween;
    Engine::Sequence cameraAnimation;
};

}  // namespace Orvo
