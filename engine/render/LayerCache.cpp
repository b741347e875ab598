#include "engine/render/LayerCache.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

using Item = LayerCache::Item;

// Items are found by mesh and range; two of them with the same key (one mesh drawn twice)
// simply rebuild more often.
bool KeyLess(const Item& a, const Item& b) {
    return a.mesh != b.mesh ? a.mesh < b.mesh : a.firstIndex < b.firstIndex;
}

bool SameItem(const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.revision == b.revision && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.model == b.model && a.look == b.look &&
           a.cacheable == b.cacheable;
}

bool SameView(const LayerCache::View& a, const LayerCache::View& b) {
    return a.viewProjection == b.viewProjection && a.pixelRect == b.pixelRect &&
           a.clearColor == b.clearColor && a.targetSize == b.targetSize && a.shader == b.shader &&
           a.eye == b.eye;
}

// The entry of `sorted` with `c`'s key, or null.
template <typename T, typename KeyOf>
const T* Find(const std::vector<T>& sorted, const Item& c, KeyOf key) {
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), c,
                                     [&](const T& e, const Item& x) { return KeyLess(key(e), x); });
    return it != sorted.end() && !KeyLess(c, key(*it)) ? &*it : nullptr;
}

}  // namespace

LayerCache::Action LayerCache::Plan(const View& next, std::span<const Item> items,
                                    std::vector<bool>& cached) {
    const bool sameView = hasView && SameView(view, next);
    const auto self = [](const Item& c) -> const Item& { return c; };
    const auto ofTracked = [](const Tracked& t) -> const Item& { return t.item; };

    // How long each item has held still, and whether it is in the cached layer as it is.
    scratch.clear();
    cached.assign(items.size(), false);
    size_t inLayer = 0;
    bool newlyStill = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& c = items[i];
        const Tracked* before = Find(tracked, c, ofTracked);
        const int still = before && SameItem(before->item, c) ? before->stillFrames + 1 : 0;
        scratch.push_back({c, still});
        const Item* cachedAs = Find(layer, c, self);
        if (cachedAs && SameItem(*cachedAs, c)) {
            cached[i] = true;
            ++inLayer;
        } else if (still >= STILL_FRAMES && c.cacheable) {
            newlyStill = true;
        }
    }
    std::sort(scratch.begin(), scratch.end(),
              [](const Tracked& a, const Tracked& b) { return KeyLess(a.item, b.item); });
    FindChanges();
    viewChanged = !sameView;

    Action action = Action::DrawMoving;
    if (!sameView || inLayer != layer.size() || newlyStill) {
        // A cached item moved or went, or one more has settled: cache the still ones anew.
        action = Action::RebuildCache;
        layer.clear();
        for (const Tracked& t : scratch) {
            if (t.stillFrames >= STILL_FRAMES && t.item.cacheable) {
                layer.push_back(t.item);
            }
        }
        for (size_t i = 0; i < items.size(); ++i) {
            const Item* c = Find(layer, items[i], self);
            cached[i] = c && SameItem(*c, items[i]);
        }
    } else if (changed.empty()) {
        action = Action::Keep;
    }

    std::swap(tracked, scratch);
    drawn.clear();
    for (const Tracked& t : tracked) {
        drawn.push_back(t.item);
    }
    view = next;
    hasView = true;
    return action;
}

void LayerCache::AddChange(const Item& before, const Item& now) {
    Item tail = now;
    if (now.source && now.model == before.model && now.look == before.look &&
        now.source->GetChangeBounds(before.revision, tail.boundsMin, tail.boundsMax)) {
        if (tail.boundsMin.x <= tail.boundsMax.x) {
            changed.push_back(tail);  // else nothing was drawn where it changed
        }
        return;
    }
    changed.push_back(before);
    changed.push_back(now);
}

// Walks the previous frame's items and this frame's (`scratch`), both by key, side by side.
void LayerCache::FindChanges() {
    changed.clear();
    size_t before = 0, now = 0;
    while (before < drawn.size() || now < scratch.size()) {
        if (now == scratch.size() ||
            (before < drawn.size() && KeyLess(drawn[before], scratch[now].item))) {
            changed.push_back(drawn[before++]);  // went
        } else if (before == drawn.size() || KeyLess(scratch[now].item, drawn[before])) {
            changed.push_back(scratch[now++].item);  // came
        } else {
            if (!SameItem(drawn[before], scratch[now].item)) {
                AddChange(drawn[before], scratch[now].item);
            }
            ++before;
            ++now;
        }
    }
}

}  // namespace Engine
