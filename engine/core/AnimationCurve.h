#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"

namespace Engine {

/// One key of a curve: its value at `time` and the slopes on either side of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    void VisitFields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("value", value);
        v.Field("inTangent", inTangent);
        v.Field("outTangent", outTangent);
    }
};

/// A float over time through keys joined by cubic Hermite segments; flat before the first
/// key and after the last. Keys are kept sorted by time, at most one per time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve through these keys (any order; later duplicates of a time are dropped).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// Two keys with flat tangents: `value` everywhere.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    /// A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Inserts a key in time order; -1 (and no change) when a key already has that time.
    int AddKey(const Keyframe& key);
    /// Replaces key `index` and re-sorts; the key keeps its old time if another key already
    /// has the new one. Returns the key's new index, -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);

    int length() const { return static_cast<int>(keys.size()); }
    const Keyframe& operator[](int index) const { return keys[static_cast<size_t>(index)]; }
    const std::vector<Keyframe>& Keys() const { return keys; }

    void VisitFields(FieldVisitor& v);

private:
    void SortKeys();

    std::vector<Keyframe> keys;
};

}  // namespace Engine
