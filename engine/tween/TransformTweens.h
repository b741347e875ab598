#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// How a rotation tween given in Euler angles turns.
enum class RotateMode : uint8_t {
    Fast = 0,           // the shortest way to the end orientation
    FastBeyond360 = 1,  // through the Euler angles taken literally: 0 → 360 is a full turn
    LocalAxisAdd = 2,   // adds the angles about the object's own axes (a "by" amount)
};

/// Tweens of a Transform. Each one targets the Transform: it is killed silently when the
/// Transform goes, and found by TweenManager::Kill(transform). A null Transform gives an
/// inactive handle and a warning.
///
/// Shakes and punches swing `vibrato` times per second and end where they started; they run
/// at an even pace (Linear) unless given another ease.
class TransformTweens {
public:
    static Tween Move(Transform* t, glm::vec3 end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween MoveZ(Transform* t, float end, float duration);
    static Tween LocalMove(Transform* t, glm::vec3 end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);

    /// Turns the world rotation to Euler angles (degrees).
    static Tween Rotate(Transform* t, glm::vec3 euler, float duration,
                        RotateMode mode = RotateMode::Fast);
    /// Turns the world rotation to `end` by the shortest way.
    static Tween Rotate(Transform* t, glm::quat end, float duration);
    static Tween LocalRotate(Transform* t, glm::vec3 euler, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, glm::quat end, float duration);

    static Tween Scale(Transform* t, glm::vec3 end, float duration);
    static Tween Scale(Transform* t, float end, float duration);

    /// Pushes the local position towards `punch` and springs back (`elasticity` 0..1 sizes
    /// the swings past the start).
    static Tween PunchPosition(Transform* t, glm::vec3 punch, float duration, float vibrato = 10,
                               float elasticity = 1);
    /// Punch of the local rotation, `punch` in Euler degrees.
    static Tween PunchRotation(Transform* t, glm::vec3 punch, float duration, float vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform* t, glm::vec3 punch, float duration, float vibrato = 10,
                            float elasticity = 1);

    /// Shakes the local position by up to `strength` per axis; `randomness` (degrees) lets
    /// each swing stray from a straight back-and-forth.
    static Tween ShakePosition(Transform* t, float duration, glm::vec3 strength, float vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, float strength, float vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    /// Shakes the local rotation by up to `strength` degrees per axis.
    static Tween ShakeRotation(Transform* t, float duration, glm::vec3 strength, float vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float strength, float vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, glm::vec3 strength, float vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, float strength, float vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    /// Moves to `end` while hopping `jumps` times, `power` high.
    static Tween Jump(Transform* t, glm::vec3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform* t, glm::vec3 end, float power, int jumps, float duration);
};

}  // namespace Engine
