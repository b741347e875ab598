/*
 * Evaluates a gradient by finding the keys on either side of a time and blending between them.
 * Colour and alpha have separate key lists and go through the same search, so their key times need
 * not match.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

// Keys need not be sorted in the data; the two around `t` are found by scanning.
template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, float t, Value fallback, Value (*value)(const Key&),
            Value (*lerp)(const Value&, const Value&, float)) {
    if (keys.empty()) {
        return fallback;
    }
    const Key* below = nullptr;
    const Key* above = nullptr;
    for (const Key& k : keys) {
        // Among keys of equal time, `below` takes the last and `above` the first, so two keys at
        // 0.5 make a hard step, with the last one's value at 0.5 itself.
        if (k.time <= t && (!below || k.time >= below->time)) {
            below = &k;
        }
        if (k.time >= t && (!above || k.time < above->time)) {
            above = &k;
        }
    }
    if (!below) {
        return value(*above);
    }
    // A time exactly on a key makes both times equal; returning here avoids dividing by zero.
    if (!above || above->time <= below->time) {
        return value(*below);
    }
    return lerp(value(*below), value(*above), (t - below->time) / (above->time - below->time));
}

}  // namespace

Gradient::Gradient(const Color& from, const Color& to)
    : colorKeys{{from, 0}, {to, 1}}, alphaKeys{{from.a, 0}, {to.a, 1}} {}

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    Color c = Blend<GradientColorKey, Color>(
        colorKeys, t, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); });
    // Replaces whatever alpha the colour keys blended to.
    c.a = Blend<GradientAlphaKey, float>(
        alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](const float& a, const float& b, float f) { return a + (b - a) * f; });
    return c;
}

}  // namespace Engine
