/*
 * Evaluates colour and opacity at a time from two independent key lists. Evaluate clamps the time,
 * then Sample runs once per list and Mix blends the neighbouring values. Sample relies on
 * ascending key times, so SetKeys and VisitFields both finish by sorting.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(const Rgb& x, const Rgb& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t};
}
float Mix(float x, float y, float t) {
    return x + (y - x) * t;
}

Rgb ValueOf(const GradientColorKey& k) {
    return {k.color.r, k.color.g, k.color.b};
}
float ValueOf(const GradientAlphaKey& k) {
    return k.alpha;
}

/// The value of a sorted key list at `time`; `fallback` when the list is empty.
template <class Key, class V>
V Sample(const std::vector<Key>& keys, float time, GradientMode mode, V fallback) {
    if (keys.empty()) {
        return fallback;
    }
    // The first key at or after the time. With keys at 0 and 1 and time 0.25 this is the key at 1,
    // which Fixed returns whole and Blend mixes in by a quarter.
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time >= time; });
    if (next == keys.end()) {
        return ValueOf(keys.back());
    }
    // The first key has no predecessor to blend from. Past this test a.time < time < next->time,
    // so the division below never has a zero divisor.
    if (next == keys.begin() || mode == GradientMode::Fixed || next->time == time) {
        return ValueOf(*next);
    }
    const Key& a = *(next - 1);
    const float t = (time - a.time) / (next->time - a.time);
    return Mix(ValueOf(a), ValueOf(*next), t);
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys sharing a time keep their given order and form a hard step.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : colorKeys{{Color::White(), 0}, {Color::White(), 1}}, alphaKeys{{1, 0}, {1, 1}} {}

Gradient::Gradient(const Color& from, const Color& to)
    : colorKeys{{from, 0}, {to, 1}}, alphaKeys{{from.a, 0}, {to.a, 1}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    SortKeys();
}

void Gradient::SortKeys() {
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    const Rgb rgb = Sample(colorKeys, t, mode, Rgb{1, 1, 1});
    return {rgb.r, rgb.g, rgb.b, Sample(alphaKeys, t, mode, 1.0f)};
}

void Gradient::VisitFields(FieldVisitor& v) {
    v.Field("colorKeys", colorKeys);
    v.Field("alphaKeys", alphaKeys);
    v.Field("mode", mode);
    SortKeys();
}

}  // namespace Engine
