/*
 * Tests that a gradient evaluates its colour keys and its alpha keys as two separate tracks, in
 * blended and in fixed mode, and falls back to opaque white without keys.
 */
#include <gtest/gtest.h>

#include "engine/core/Gradient.h"

namespace Engine {
namespace {

void ExpectColor(const Color& actual, const Color& expected, float time) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "r at " << time;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "g at " << time;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "b at " << time;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "a at " << time;
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    // Given out of order on purpose.
    g.SetKeys({{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.2f}, {Color(0, 1, 0), 0.6f}},
              {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Case {
        float time;
        Color expected;
    };
    // At 0.4 the colour is halfway between red at 0.2 and green at 0.6, while alpha, falling from
    // 1 to 0 over the whole range, is 1 - 0.4 = 0.6. Outside the keys the end values hold.
    const Case cases[] = {{-1, {1, 0, 0, 1}},
                          {0.1f, {1, 0, 0, 0.9f}},
                          {0.2f, {1, 0, 0, 0.8f}},
                          {0.4f, {0.5f, 0.5f, 0, 0.6f}},
                          {0.8f, {0, 0.5f, 0.5f, 0.2f}},
                          {1, {0, 0, 1, 0}},
                          {3, {0, 0, 1, 0}}};
    for (const Case& c : cases) {
        ExpectColor(g.Evaluate(c.time), c.expected, c.time);
    }
}

TEST(GradientTest, FixedModeHoldsEachKeyUpToItsTime) {
    Gradient g;
    g.SetKeys({{Color(1, 0, 0), 0.5f}, {Color(0, 0, 1), 1.0f}}, {{1, 0}});
    g.SetMode(GradientMode::Fixed);
    ExpectColor(g.Evaluate(0.1f), {1, 0, 0, 1}, 0.1f);
    // A key's own time still belongs to that key; the next colour starts just after it.
    ExpectColor(g.Evaluate(0.5f), {1, 0, 0, 1}, 0.5f);
    ExpectColor(g.Evaluate(0.51f), {0, 0, 1, 1}, 0.51f);
}

TEST(GradientTest, WhiteAndOpaqueWithoutKeys) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::White(), 0.3f);
    Gradient empty;
    empty.SetKeys({}, {});
    ExpectColor(empty.Evaluate(0.3f), Color::White(), 0.3f);
}

}  // namespace
}  // namespace Engine
