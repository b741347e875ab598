#include "engine/render/LayerCache.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "tests/support/AllocationCounter.h"

using Engine::LayerCache;
using Action = LayerCache::Action;

namespace {

constexpr int STILL = LayerCache::STILL_FRAMES;

LayerCache::Item At(uint64_t mesh, float x, uint32_t revision = 1) {
    return {mesh, revision, 0, 36, glm::translate(glm::mat4(1.0f), {x, 0, 0})};
}

class LayerCacheTest : public testing::Test {
protected:
    Action Plan(const std::vector<LayerCache::Item>& casters) {
        return cache.Plan(view, casters, cached);
    }
    // Runs `frames` frames of `casters`; the action of the last.
    Action Hold(const std::vector<LayerCache::Item>& casters, int frames) {
        Action last = Action::Keep;
        for (int i = 0; i < frames; ++i) {
            last = Plan(casters);
        }
        return last;
    }

    LayerCache cache;
    LayerCache::View view;
    std::vector<bool> cached;
};

TEST_F(LayerCacheTest, StillCastersSettleIntoTheCacheThenNothingIsRedrawn) {
    const std::vector<LayerCache::Item> scene = {At(1, 0), At(2, 3)};
    EXPECT_EQ(Plan(scene), Action::RebuildCache);  // first sight: nothing cached yet
    EXPECT_EQ(cached, std::vector<bool>({false, false}));
    EXPECT_EQ(Hold(scene, STILL - 1), Action::Keep);
    EXPECT_EQ(Plan(scene), Action::RebuildCache);  // both have held still long enough
    EXPECT_EQ(cached, std::vector<bool>({true, true}));
    EXPECT_EQ(Plan(scene), Action::Keep);
}

TEST_F(LayerCacheTest, AMovingCasterIsDrawnOverTheCachedOnes) {
    Hold({At(1, 0), At(2, 3)}, STILL + 2);
    // Mesh 2 moves every frame: only it is drawn, over the cached copy of mesh 1.
    EXPECT_EQ(Plan({At(1, 0), At(2, 3.5f)}), Action::RebuildCache);  // mesh 2 left the cache
    EXPECT_EQ(cached, std::vector<bool>({true, false}));
    for (int i = 0; i < 2 * STILL; ++i) {
        EXPECT_EQ(Plan({At(2, 4.0f + static_cast<float>(i)), At(1, 0)}), Action::DrawMoving);
        EXPECT_EQ(cached, std::vector<bool>({false, true}));
    }
}

TEST_F(LayerCacheTest, WhatInvalidatesTheCache) {
    const std::vector<LayerCache::Item> scene = {At(1, 0), At(2, 3)};
    const struct {
        const char* what;
        std::vector<LayerCache::Item> next;
        bool moveLight;
    } cases[] = {
        {"a cached caster moved", {At(1, 0.01f), At(2, 3)}, false},
        {"a cached mesh changed", {At(1, 0, 2), At(2, 3)}, false},
        {"a cached caster went", {At(1, 0)}, false},
        {"the light moved", scene, true},
    };
    for (const auto& c : cases) {
        LayerCache fresh;
        for (int i = 0; i <= STILL + 1; ++i) {
            fresh.Plan(view, scene, cached);
        }
        LayerCache::View next = view;
        if (c.moveLight) {
            next.viewProjection[3].x += 0.1f;
        }
        EXPECT_EQ(fresh.Plan(next, c.next, cached), Action::RebuildCache) << c.what;
    }
    // A caster that comes along is drawn moving; the cache stays.
    Hold(scene, STILL + 2);
    EXPECT_EQ(Plan({At(1, 0), At(2, 3), At(3, 6)}), Action::DrawMoving);
    EXPECT_EQ(cached, std::vector<bool>({true, true, false}));
    // Something else drew into the texture.
    Hold(scene, STILL + 2);
    cache.Invalidate();
    EXPECT_EQ(Plan(scene), Action::RebuildCache);
    EXPECT_EQ(cached, std::vector<bool>({true, true}));  // still casters stay cached
}

TEST_F(LayerCacheTest, SteadyFramesAllocateNothing) {
    std::vector<LayerCache::Item> scene;
    for (uint64_t i = 1; i <= 50; ++i) {
        scene.push_back(At(i, static_cast<float>(i)));
    }
    Hold(scene, STILL + 2);  // the lists have held every caster once
    TestSupport::AllocationCounter counter;
    for (int frame = 0; frame < 3 * STILL; ++frame) {
        scene[0].model[3].x = static_cast<float>(frame);  // one caster keeps moving
        Plan(scene);
    }
    EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace

namespace {

TEST_F(LayerCacheTest, ChangesNameWhatCameWentOrMovedSinceTheLastFrame) {
    Hold({At(1, 0), At(2, 3), At(3, 6)}, 2);
    EXPECT_EQ(Plan({At(1, 0), At(2, 3), At(3, 6)}), Action::Keep);
    EXPECT_TRUE(cache.Changed().empty());
    EXPECT_FALSE(cache.ViewChanged());

    // Mesh 2 moves, mesh 3 goes, mesh 4 comes: the old and the new place of 2, 3's last, 4.
    Plan({At(1, 0), At(2, 4), At(4, 9)});
    std::vector<float> places;
    for (const LayerCache::Item& item : cache.Changed()) {
        places.push_back(item.model[3].x);
    }
    EXPECT_EQ(places, std::vector<float>({3, 4, 6, 9}));

    LayerCache::View moved = view;
    moved.eye.x = 1;
    cache.Plan(moved, std::vector<LayerCache::Item>{At(1, 0), At(2, 4), At(4, 9)}, cached);
    EXPECT_TRUE(cache.ViewChanged());
}

TEST_F(LayerCacheTest, AnItemThatMayNotBeCachedIsAlwaysDrawnOverTheLayer) {
    std::vector<LayerCache::Item> scene = {At(1, 0), At(2, 3)};
    scene[1].cacheable = false;
    Hold(scene, STILL + 2);
    EXPECT_EQ(cached, std::vector<bool>({true, false}));
    // Once cached, an item that may no longer be must leave the layer.
    scene[0].cacheable = false;
    EXPECT_EQ(Plan(scene), Action::RebuildCache);
    EXPECT_EQ(cached, std::vector<bool>({false, false}));
}

}  // namespace
