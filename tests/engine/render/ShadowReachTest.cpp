#include "engine/render/ShadowReach.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

using Engine::LayerCache;
namespace ShadowReach = Engine::ShadowReach;

namespace {

// A light straight above the origin seeing x and z in −4..4; an eye above and behind.
const glm::mat4 LIGHT = glm::ortho(-4.0f, 4.0f, -4.0f, 4.0f, 0.1f, 20.0f) *
                        glm::lookAt(glm::vec3(0, 10, 0), glm::vec3(0), glm::vec3(0, 0, 1));
const glm::mat4 EYE = glm::perspective(glm::radians(60.0f), 0.5f, 0.1f, 50.0f) *
                      glm::lookAt(glm::vec3(0, 6, -6), glm::vec3(0), glm::vec3(0, 1, 0));
const glm::ivec4 VIEWPORT(0, 0, 400, 800);

// A box of half size `half` at `at`.
LayerCache::Item Box(glm::vec3 at, glm::vec3 half) {
    LayerCache::Item item;
    item.model = glm::translate(glm::mat4(1.0f), at);
    item.boundsMin = -half;
    item.boundsMax = half;
    return item;
}

int Area(const glm::ivec4& box) {
    return box.z * box.w;
}

TEST(ShadowReach, TheChangeOfASmallCasterReachesASmallPartOfAWideFloor) {
    const LayerCache::Item floor = Box({0, 0, 0}, {4, 0, 4});
    const std::vector<LayerCache::Item> caster = {Box({0.5f, 1, 0.5f}, {0.25f, 0.25f, 0.25f})};
    const auto changed = ShadowReach::Changed(LIGHT, caster, 1024);
    ASSERT_TRUE(changed);
    ASSERT_EQ(changed->count, 1);
    const ShadowReach::Rect place = changed->Rects()[0];
    EXPECT_LT(place.z - place.x, 0.2f);  // a quarter unit, of 8, and the lookup's reach

    const glm::ivec4 box = ShadowReach::OnScreen(LIGHT, EYE, VIEWPORT, floor, place);
    EXPECT_GT(Area(box), 0);
    EXPECT_LT(Area(box), Area(VIEWPORT) / 50);
    // The floor under the caster is inside: (0.5, 0, 0.5) on the screen.
    const glm::vec4 c = EYE * glm::vec4(0.5f, 0, 0.5f, 1);
    const glm::vec2 pixel = (glm::vec2(c) / c.w * 0.5f + 0.5f) * glm::vec2(400, 800);
    EXPECT_GE(pixel.x, box.x);
    EXPECT_LE(pixel.x, box.x + box.z);
    EXPECT_GE(pixel.y, box.y);
    EXPECT_LE(pixel.y, box.y + box.w);
}

TEST(ShadowReach, NothingOutsideTheChangeNothingBehindTheEyeAndNoChangeAtAll) {
    const std::vector<LayerCache::Item> caster = {Box({3, 1, 3}, {0.2f, 0.2f, 0.2f})};
    const auto changed = ShadowReach::Changed(LIGHT, caster, 1024);
    ASSERT_TRUE(changed && changed->count == 1);
    // A receiver far from the changed texels.
    EXPECT_EQ(Area(ShadowReach::OnScreen(LIGHT, EYE, VIEWPORT, Box({-3, 0, -3}, {0.5f, 0, 0.5f}),
                                         changed->Rects()[0])),
              0);
    // A receiver that reaches behind the eye: all of the view.
    EXPECT_EQ(ShadowReach::OnScreen(LIGHT, EYE, VIEWPORT, Box({0, 0, -4}, {4, 8, 4}),
                                    ShadowReach::Rect(-1, -1, 1, 1)),
              VIEWPORT);
    // No item changed: nowhere.
    const auto none = ShadowReach::Changed(LIGHT, {}, 1024);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->count, 0);
}

TEST(ShadowReach, PlacesApartStayApartAndOverlappingOnesJoin) {
    ShadowReach::Region region;
    region.Add({0, 0, 1, 1});
    region.Add({5, 5, 6, 6});
    region.Add({0.5f, 0.5f, 2, 2});  // overlaps the first
    ASSERT_EQ(region.count, 2);
    EXPECT_EQ(region.Rects()[0] + region.Rects()[1],
              ShadowReach::Rect(0, 0, 2, 2) + ShadowReach::Rect(5, 5, 6, 6));
    region.Add({1.5f, 1.5f, 5.5f, 5.5f});  // bridges both
    ASSERT_EQ(region.count, 1);
    EXPECT_EQ(region.Rects()[0], ShadowReach::Rect(0, 0, 6, 6));

    // Past the most it keeps, the nearest join and every place stays covered.
    ShadowReach::Region many;
    for (int i = 0; i < 2 * ShadowReach::Region::MOST; ++i) {
        many.Add({10.0f * i, 0, 10.0f * i + 1, 1});
    }
    EXPECT_EQ(many.count, ShadowReach::Region::MOST);
    for (int i = 0; i < 2 * ShadowReach::Region::MOST; ++i) {
        const float x = 10.0f * i + 0.5f;
        EXPECT_TRUE(std::any_of(many.Rects().begin(), many.Rects().end(),
                                [x](const ShadowReach::Rect& r) { return r.x <= x && x <= r.z; }))
            << "place " << i;
    }
}

}  // namespace
