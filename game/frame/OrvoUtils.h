#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"

namespace Orvo {

/// Random choice, collection and angle helpers. Randomness comes from Engine::Random, so a
/// seeded run repeats its choices.
class OrvoUtils {
public:
    /// Up to `elementsCount` distinct elements (clamped to [0, size]) in random order.
    template <class Collection>
    static auto GetRandomElements(const Collection& collection, int elementsCount);
    /// One random element; the type's empty value for an empty collection.
    template <class Collection>
    static auto GetRandomElement(const Collection& collection);

    /// True for a missing collection or one with no elements.
    template <class Collection>
    static bool IsNullOrEmpty(const Collection* collection);
    template <class Collection>
    static bool IsNullOrEmpty(const Collection& collection) {
        return IsNullOrEmpty(&collection);
    }

    /// Draws from [0, 99.99]: 0 never succeeds and 100 always does.
    static bool RandomPercentage(float percent);

    /// Degrees to radians with the single-precision factor.
    static double ToRadians(double degrees) { return degrees * DEG_TO_RAD; }
    static float ToRadians(float degrees) { return degrees * DEG_TO_RAD; }

    /// Adds `key`, or replaces the first key of exactly the same time; true when it replaced.
    static bool AddOrEditKeyFrame(Engine::AnimationCurve& curve, const Engine::Keyframe& key);

private:
    static constexpr float DEG_TO_RAD = 0.017453292f;
};

template <class Collection>
auto OrvoUtils::GetRandomElements(const Collection& collection, int elementsCount) {
    using Element = std::decay_t<decltype(*std::begin(collection))>;
    // Every element gets an independent random key; the order by key is the shuffle.
    std::vector<std::pair<float, const Element*>> keyed;
    for (const auto& element : collection) {
        keyed.emplace_back(Engine::Random::value(), &element);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const size_t count =
        static_cast<size_t>(std::clamp(elementsCount, 0, static_cast<int>(keyed.size())));
    std::vector<Element> chosen;
    chosen.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        chosen.push_back(*keyed[i].second);
    }
    return chosen;
}

template <class Collection>
auto OrvoUtils::GetRandomElement(const Collection& collection) {
    auto chosen = GetRandomElements(collection, 1);
    using Element = typename decltype(chosen)::value_type;
    return chosen.empty() ? Element{} : std::move(chosen.front());
}

template <class Collection>
bool OrvoUtils::IsNullOrEmpty(const Collection* collection) {
    if (!collection) {
        return true;
    }
    if constexpr (requires { std::size(*collection); }) {
        return std::size(*collection) <= 0;
    } else {
        return std::begin(*collection) == std::end(*collection);
    }
}

}  // namespace Orvo
