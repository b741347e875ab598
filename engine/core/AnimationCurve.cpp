/*
 * Evaluates and edits a float curve whose keys are joined by cubic Hermite segments. Evaluate,
 * AddKey and MoveKey binary-search the key list, so it has to stay sorted with distinct times. The
 * constructor and VisitFields restore that through SortKeys, while AddKey and MoveKey insert at
 * the sorted position.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

bool SameTime(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyList) : keys(std::move(keyList)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float span = timeEnd - timeStart;
    // Two keys at one time have no slope, so 0 replaces a division by zero. SortKeys then drops
    // the second key and the curve stays at valueStart.
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
    return AnimationCurve(
        {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

void AnimationCurve::SortKeys() {
    // The stable sort keeps equal times in their given order, so unique retains the key that was
    // given first.
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    keys.erase(std::unique(keys.begin(), keys.end(), SameTime), keys.end());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The negated test also catches a NaN time. It would otherwise pass both range checks, and
    // upper_bound would return end, which is dereferenced below.
    if (!(time > keys.front().time)) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The time is now strictly between the first and last key, so both neighbours exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite tangent makes the segment a step that holds the left key's value.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor dt. Linear from (0, 0) to (2, 4) has
    // slope 2; at time 1 the terms are 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * a.outTangent * dt + h01 * b.value + h11 * b.inTangent * dt;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierThan);
    if (at != keys.end() && at->time == key.time) {
        return -1;
    }
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        return -1;
    }
    Keyframe moved = key;
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys[static_cast<size_t>(i)].time == key.time) {
            moved.time = keys[static_cast<size_t>(index)].time;
            break;
        }
    }
    // The old key goes first, so the returned index fits the final list: with times 0, 1, 2,
    // moving key 0 to 1.5 returns 1.
    keys.erase(keys.begin() + index);
    const auto at = std::lower_bound(keys.begin(), keys.end(), moved, EarlierThan);
    const auto inserted = keys.insert(at, moved);
    return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::VisitFields(FieldVisitor& v) {
    v.Field("keys", keys);
    // A reader fills the list in file order; evaluation needs it sorted.
    SortKeys();
}

}  // namespace Engine
