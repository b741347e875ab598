/*
 * Implements a percentage roll and an insert-or-replace for curve keys.
 */
#include "game/frame/OrvoUtils.h"

namespace Orvo {

bool OrvoUtils::RandomPercentage(float percent) {
    return Engine::Random::Range(0.0f, 99.99f) < percent;
}

// Times are compared exactly, so a key at 0.5001 does not replace one at 0.5.
bool OrvoUtils::AddOrEditKeyFrame(Engine::AnimationCurve& curve, const Engine::Keyframe& key) {
    for (int i = 0; i < curve.length(); ++i) {
        if (curve[i].time == key.time) {
            curve.MoveKey(i, key);
            return true;
        }
    }
    curve.AddKey(key);
    return false;
}

}  // namespace Orvo
