#include "engine/render/ShadowReach.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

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
    EXPECT_LT(changed->z - changed->x, 0.2f);  // a quarter unit, of 8, and the lookup's reach

    const glm::ivec4 box = ShadowReach::OnScreen(LIGHT, EYE, VIEWPORT, floor, *changed);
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
    ASSERT_TRUE(changed);
    // A receiver far from the changed texels.
    EXPECT_EQ(Area(ShadowReach::OnScreen(LIGHT, EYE, VIEWPORT, Box({-3, 0, -3}, {0.5f, 0, 0.5f}),
                                         *changed)),
              0);
    // A receiver that reaches behind the eye: all of the view.
    EXPECT_EQ(ShadowReach::OnScreen(LIGHT, EYE, VIEWPORT, Box({0, 0, -4}, {4, 8, 4}),
                                    ShadowReach::Rect(-1, -1, 1, 1)),
              VIEWPORT);
    // No item changed: an empty rectangle, which reaches nothing.
    const auto none = ShadowReach::Changed(LIGHT, {}, 1024);
    ASSERT_TRUE(none);
    EXPECT_EQ(Area(ShadowReach::OnScreen(LIGHT, EYE, VIEWPORT, Box({0, 0, 0}, {4, 0, 4}), *none)),
              0);
}

}  // namespace
