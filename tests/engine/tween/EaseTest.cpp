/*
 * Checks the easing curves by their end points, by values worked out by hand and by how far some
 * of them overshoot. Tweens rely on a curve running from 0 to 1, while in between it may leave
 * that range.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace Engine {
namespace {

// Kept by hand: a new curve is tested for its end points only once it is listed here.
constexpr Ease ALL_EASES[] = {Ease::Linear,    Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad,
                              Ease::InCubic,   Ease::OutCubic, Ease::InOutCubic, Ease::OutQuint,
                              Ease::InBack,    Ease::OutBack,  Ease::InOutBack,  Ease::OutBounce,
                              Ease::OutElastic};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Ease ease : ALL_EASES) {
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-6) << static_cast<int>(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6) << static_cast<int>(ease);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Expected values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25² = 0.125, OutQuint
    // at 0.5 is 1 - 0.5⁵ = 0.96875. OutBack mirrors InBack, so their values at 0.5 add up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

// Samples in steps of 0.01, since the extremes lie between the end points.
TEST(Ease, BackAndElasticOvershootThenSettle) {
    float highest = 0;
    float lowestBack = 0;
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, t));
        lowestBack = std::min(lowestBack, EvaluateEase(Ease::InBack, t));
    }
    EXPECT_GT(highest, 1.2f);
    EXPECT_LT(lowestBack, -0.09f);
}

}  // namespace
}  // namespace Engine
