/*
 * Joins a position shake and a rotation shake of equal length, so both start together and repeat
 * in step.
 */
#include "game/tools/IdleShake.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Orvo {
namespace {

constexpr float IDLE_DURATION = 100.0f;
constexpr float IDLE_MOVE = 0.1f;
constexpr float IDLE_TURN = 2.0f;
constexpr float IDLE_VIBRATO = 1.0f;
constexpr float IDLE_RANDOMNESS = 90.0f;

}  // namespace

Engine::Sequence IdleShake::Start(Engine::Transform* t) {
    Engine::Sequence shake = Engine::Tweens::NewSequence();
    shake
        .Append(Engine::TransformTweens::ShakePosition(t, IDLE_DURATION, IDLE_MOVE, IDLE_VIBRATO,
                                                       IDLE_RANDOMNESS, false, false))
        .Join(Engine::TransformTweens::ShakeRotation(t, IDLE_DURATION, IDLE_TURN, IDLE_VIBRATO,
                                                     IDLE_RANDOMNESS, false))
        .SetLoops(-1);
    // The loops are endless, so the caller has to keep the sequence in order to stop it; PastryBag
    // stores it in anim and kills it there.
    return shake;
}

}  // namespace Orvo
