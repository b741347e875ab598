/*
 * Turns each request to animate a Transform into a pooled tween record and returns a handle to it.
 * The public methods choose a channel (world or local), a motion and an end value or oscillation,
 * and the file's helpers create the record and fill it in. End values share one vec4: positions,
 * scales and Euler angles leave w at 0, while quaternions use all four components. A current
 * TweenManager is needed before any call with a non-null Transform.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// One bit per axis with x lowest: 0b001 is x, 0b010 is y and 0b100 is z.
constexpr uint8_t ALL_AXES = 0b111;

// Packs by component name, because glm's quaternion constructor takes w first and its memory
// layout depends on configuration.
glm::vec4 FromQuat(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// A new tween of one Transform property, or nullptr (with a warning) without a Transform.
TweenRecord* NewTransformTween(Transform* t, TransformChannel channel, TweenMotion motion,
                               const glm::vec4& end, float duration, TweenId& id,
                               uint8_t axes = ALL_AXES) {
    // Leaving before `id` is written keeps the caller's id null, which is what makes the returned
    // handle inactive.
    if (!t) {
        Log::Warning("TWEEN: a transform tween needs a transform");
        return nullptr;
    }
    TweenManager& manager = TweenManager::Current();
    id = manager.Create(TweenKind::Tweener);
    TweenRecord& r = *manager.Find(id);
    // A negative duration is stored as 0.
    r.duration = std::max(0.0f, duration);
    r.target = t->GetId();
    r.value.access = TransformAccess{Ref<Transform>(t), channel, axes};
    r.value.motion = motion;
    r.value.end = end;
    return &r;
}

Tween MakeTween(Transform* t, TransformChannel channel, TweenMotion motion, const glm::vec4& end,
                float duration, uint8_t axes = ALL_AXES) {
    // The record pointer can be ignored here: the id alone tells success from failure, and it
    // stays null on failure.
    TweenId id;
    NewTransformTween(t, channel, motion, end, duration, id, axes);
    return Tween(id);
}

Tween MakeRotation(Transform* t, TransformChannel channel, glm::vec3 euler, float duration,
                   RotateMode mode) {
    // Only Fast, and any value not listed, goes through a quaternion, which does not keep full
    // turns: 360 degrees is the same orientation as 0. The other two modes pass the raw angles on,
    // so the amount of turning survives.
    switch (mode) {
        case RotateMode::FastBeyond360:
            return MakeTween(t, channel, TweenMotion::Euler, {euler, 0}, duration);
        case RotateMode::LocalAxisAdd:
            return MakeTween(t, channel, TweenMotion::AxisAdd, {euler, 0}, duration);
        case RotateMode::Fast:
            break;
    }
    return MakeTween(t, channel, TweenMotion::Slerp, FromQuat(EulerToQuat(euler)), duration);
}

Tween MakeOscillation(Transform* t, TransformChannel channel, TweenMotion motion, float duration,
                      const Oscillation& oscillation) {
    // The end value is zero because the motion is described by the oscillation fields instead.
    TweenId id;
    if (TweenRecord* r = NewTransformTween(t, channel, motion, glm::vec4(0.0f), duration, id)) {
        r->value.oscillation = oscillation;
        // Must follow the copy above, which would otherwise overwrite the seed. Taking a new seed
        // for each tween lets shakes with equal settings take different paths.
        r->value.oscillation.seed = TweenManager::Current().NextSeed();
        // Set after creation to replace the ease the record came with; a later SetEase on the
        // handle can still change it.
        r->ease = Ease::Linear;
    }
    return Tween(id);
}

Oscillation PunchOf(glm::vec3 punch, float vibrato, float elasticity) {
    Oscillation o;
    o.strength = punch;
    o.vibrato = vibrato;
    // At 0 the negative half-waves in Punch vanish, and at 1 they keep their full size before
    // damping. The clamp stops the swing back from growing beyond that or changing sign.
    o.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return o;
}

Oscillation ShakeOf(glm::vec3 strength, float vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    Oscillation o;
    o.strength = strength;
    o.vibrato = vibrato;
    // The angle is drawn between minus and plus this many degrees, so 180 already covers a full
    // circle and a larger limit would add no new directions.
    o.randomness = std::clamp(randomness, 0.0f, 180.0f);
    o.snapping = snapping;
    o.fadeOut = fadeOut;
    return o;
}

Tween MakeJump(Transform* t, TransformChannel channel, glm::vec3 end, float power, int jumps,
               float duration) {
    // The end value carries the straight part of the path, while the hops come from two
    // oscillation fields; the others keep their defaults.
    TweenId id;
    if (TweenRecord* r = NewTransformTween(t, channel, TweenMotion::Jump, {end, 0}, duration, id)) {
        r->value.oscillation.jumpPower = power;
        // JumpHeight returns 0 for zero or fewer jumps, so at least one hop is kept.
        r->value.oscillation.jumps = std::max(1, jumps);
    }
    return Tween(id);
}

}  // namespace

Tween TransformTweens::Move(Transform* t, glm::vec3 end, float duration) {
    return MakeTween(t, TransformChannel::Position, TweenMotion::Lerp, {end, 0}, duration);
}

// The end value must sit in the component that the mask bit names: MoveX to 5 stores {5, 0, 0, 0}
// with 0b001. The zeros only fill the unselected axes. The other single-axis moves pair component
// and bit in the same way.
Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
    return MakeTween(t, TransformChannel::Position, TweenMotion::Lerp, {end, 0, 0, 0}, duration,
                     0b001);
}

Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
    return MakeTween(t, TransformChannel::Position, TweenMotion::Lerp, {0, end, 0, 0}, duration,
                     0b010);
}

Tween TransformTweens::MoveZ(Transform* t, float end, float duration) {
    return MakeTween(t, TransformChannel::Position, TweenMotion::Lerp, {0, 0, end, 0}, duration,
                     0b100);
}

Tween TransformTweens::LocalMove(Transform* t, glm::vec3 end, float duration) {
    return MakeTween(t, TransformChannel::LocalPosition, TweenMotion::Lerp, {end, 0}, duration);
}

Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
    return MakeTween(t, TransformChannel::LocalPosition, TweenMotion::Lerp, {end, 0, 0, 0},
                     duration, 0b001);
}

Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
    return MakeTween(t, TransformChannel::LocalPosition, TweenMotion::Lerp, {0, end, 0, 0},
                     duration, 0b010);
}

Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
    return MakeTween(t, TransformChannel::LocalPosition, TweenMotion::Lerp, {0, 0, end, 0},
                     duration, 0b100);
}

// Euler angles go through MakeRotation because the mode decides the motion; the quaternion
// overload has no mode and uses Slerp.
Tween TransformTweens::Rotate(Transform* t, glm::vec3 euler, float duration, RotateMode mode) {
    return MakeRotation(t, TransformChannel::Rotation, euler, duration, mode);
}

Tween TransformTweens::Rotate(Transform* t, glm::quat end, float duration) {
    return MakeTween(t, TransformChannel::Rotation, TweenMotion::Slerp, FromQuat(end), duration);
}

Tween TransformTweens::LocalRotate(Transform* t, glm::vec3 euler, float duration, RotateMode mode) {
    return MakeRotation(t, TransformChannel::LocalRotation, euler, duration, mode);
}

Tween TransformTweens::LocalRotate(Transform* t, glm::quat end, float duration) {
    return MakeTween(t, TransformChannel::LocalRotation, TweenMotion::Slerp, FromQuat(end),
                     duration);
}

// Scaling has only a local channel here, unlike moves and rotations, which offer both.
Tween TransformTweens::Scale(Transform* t, glm::vec3 end, float duration) {
    return MakeTween(t, TransformChannel::LocalScale, TweenMotion::Lerp, {end, 0}, duration);
}

Tween TransformTweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, glm::vec3(end), duration);
}

// With the default vibrato, a 1 s punch runs through 10 half-waves, five towards the punch and
// five back, each smaller than the one before in the same direction.
Tween TransformTweens::PunchPosition(Transform* t, glm::vec3 punch, float duration, float vibrato,
                                     float elasticity) {
    return MakeOscillation(t, TransformChannel::LocalPosition, TweenMotion::Punch, duration,
                           PunchOf(punch, vibrato, elasticity));
}

// The angles travel as a plain vector in `strength`, not as a quaternion, and one wave multiplies
// all three, so the axes swing in step.
Tween TransformTweens::PunchRotation(Transform* t, glm::vec3 punch, float duration, float vibrato,
                                     float elasticity) {
    return MakeOscillation(t, TransformChannel::LocalRotation, TweenMotion::Punch, duration,
                           PunchOf(punch, vibrato, elasticity));
}

Tween TransformTweens::PunchScale(Transform* t, glm::vec3 punch, float duration, float vibrato,
                                  float elasticity) {
    return MakeOscillation(t, TransformChannel::LocalScale, TweenMotion::Punch, duration,
                           PunchOf(punch, vibrato, elasticity));
}

// Snapping rounds each waypoint to whole units, so a strength below 0.5 on an axis gives no
// movement there.
Tween TransformTweens::ShakePosition(Transform* t, float duration, glm::vec3 strength,
                                     float vibrato, float randomness, bool snapping, bool fadeOut) {
    return MakeOscillation(t, TransformChannel::LocalPosition, TweenMotion::Shake, duration,
                           ShakeOf(strength, vibrato, randomness, snapping, fadeOut));
}

// The explicit vec3 selects the per-axis overload; passing the float on would call this one again.
Tween TransformTweens::ShakePosition(Transform* t, float duration, float strength, float vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, glm::vec3(strength), vibrato, randomness, snapping, fadeOut);
}

Tween TransformTweens::ShakeRotation(Transform* t, float duration, glm::vec3 strength,
                                     float vibrato, float randomness, bool fadeOut) {
    return MakeOscillation(t, TransformChannel::LocalRotation, TweenMotion::Shake, duration,
                           ShakeOf(strength, vibrato, randomness, false, fadeOut));
}

Tween TransformTweens::ShakeRotation(Transform* t, float duration, float strength, float vibrato,
                                     float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// Snapping stays off, since rounding to whole units would wipe out a scale strength such as 0.3.
Tween TransformTweens::ShakeScale(Transform* t, float duration, glm::vec3 strength, float vibrato,
                                  float randomness, bool fadeOut) {
    return MakeOscillation(t, TransformChannel::LocalScale, TweenMotion::Shake, duration,
                           ShakeOf(strength, vibrato, randomness, false, fadeOut));
}

// Equal strength on each axis does not make the shake uniform: the direction is random, so the
// axes generally get different offsets.
Tween TransformTweens::ShakeScale(Transform* t, float duration, float strength, float vibrato,
                                  float randomness, bool fadeOut) {
    return ShakeScale(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// JumpHeight is proportional to `power`, which is not clamped, so a negative value makes the hops
// dip below the line.
Tween TransformTweens::Jump(Transform* t, glm::vec3 end, float power, int jumps, float duration) {
    return MakeJump(t, TransformChannel::Position, end, power, jumps, duration);
}

Tween TransformTweens::LocalJump(Transform* t, glm::vec3 end, float power, int jumps,
                                 float duration) {
    return MakeJump(t, TransformChannel::LocalPosition, end, power, jumps, duration);
}

}  // namespace Engine
