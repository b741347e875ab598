#include "engine/render/LightPassCache.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

using Caster = LightPassCache::Caster;

// Casters are found by mesh and range; two of them with the same key (one mesh drawn twice)
// simply rebuild more often.
bool KeyLess(const Caster& a, const Caster& b) {
    return a.mesh != b.mesh ? a.mesh < b.mesh : a.firstIndex < b.firstIndex;
}

bool SameCaster(const Caster& a, const Caster& b) {
    return a.mesh == b.mesh && a.revision == b.revision && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.model == b.model;
}

bool SameView(const LightPassCache::View& a, const LightPassCache::View& b) {
    return a.viewProjection == b.viewProjection && a.pixelRect == b.pixelRect &&
           a.clearColor == b.clearColor && a.targetSize == b.targetSize && a.shader == b.shader;
}

// The entry of `sorted` with `c`'s key, or null.
template <typename T, typename KeyOf>
const T* Find(const std::vector<T>& sorted, const Caster& c, KeyOf key) {
    const auto it =
        std::lower_bound(sorted.begin(), sorted.end(), c,
                         [&](const T& e, const Caster& x) { return KeyLess(key(e), x); });
    return it != sorted.end() && !KeyLess(c, key(*it)) ? &*it : nullptr;
}

}  // namespace

LightPassCache::Action LightPassCache::Plan(const View& next, std::span<const Caster> casters,
                                            std::vector<bool>& cached) {
    const bool sameView = hasView && SameView(view, next);
    const auto self = [](const Caster& c) -> const Caster& { return c; };
    const auto ofTracked = [](const Tracked& t) -> const Caster& { return t.caster; };

    // How long each caster has held still, and whether it is in the cached layer as it is.
    scratch.clear();
    cached.assign(casters.size(), false);
    size_t inLayer = 0;
    bool newlyStill = false;
    for (size_t i = 0; i < casters.size(); ++i) {
        const Caster& c = casters[i];
        const Tracked* before = Find(tracked, c, ofTracked);
        const int still = before && SameCaster(before->caster, c) ? before->stillFrames + 1 : 0;
        scratch.push_back({c, still});
        const Caster* cachedAs = Find(layer, c, self);
        if (cachedAs && SameCaster(*cachedAs, c)) {
            cached[i] = true;
            ++inLayer;
        } else if (still >= STILL_FRAMES) {
            newlyStill = true;
        }
    }
    std::sort(scratch.begin(), scratch.end(),
              [](const Tracked& a, const Tracked& b) { return KeyLess(a.caster, b.caster); });

    // Unchanged: the same view and exactly the casters the texture was drawn with.
    const bool unchanged =
        sameView && scratch.size() == drawn.size() &&
        std::equal(scratch.begin(), scratch.end(), drawn.begin(),
                   [](const Tracked& t, const Caster& c) { return SameCaster(t.caster, c); });

    Action action = Action::DrawMoving;
    if (!sameView || inLayer != layer.size() || newlyStill) {
        // A cached caster moved or went, or one more has settled: cache the still ones anew.
        action = Action::RebuildCache;
        layer.clear();
        for (const Tracked& t : scratch) {
            if (t.stillFrames >= STILL_FRAMES) {
                layer.push_back(t.caster);
            }
        }
        for (size_t i = 0; i < casters.size(); ++i) {
            const Caster* c = Find(layer, casters[i], self);
            cached[i] = c && SameCaster(*c, casters[i]);
        }
    } else if (unchanged) {
        action = Action::Keep;
    }

    std::swap(tracked, scratch);
    drawn.clear();
    for (const Tracked& t : tracked) {
        drawn.push_back(t.caster);
    }
    view = next;
    hasView = true;
    return action;
}

}  // namespace Engine
