/*
 * Pins down the angle, selection, emptiness, percentage, radian and curve-key helpers by their
 * results. The cases that draw random numbers seed the engine's shared generator first, so their
 * loops give the same outcome on every run and can assert on how often or in what order values
 * turn up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <forward_list>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/frame/MathUtils.h"
#include "game/frame/OrvoUtils.h"

namespace Orvo {
namespace {

TEST(MathUtilsTest, Clamp360BringsAnglesIntoZeroTo360) {
    struct Case {
        float angle, expected;
    };
    // Both ends of the range can come out: positive whole turns give 360, while zero and negative
    // whole turns give 0. Otherwise turns are added or taken off, as in 725 - 2 * 360 = 5 and -725
    // + 3 * 360 = 355.
    const Case cases[] = {{-30, 330},
                          {725, 5},
                          {360, 360},
                          {0, 0},
                          {-360, 0},
                          {720, 360},
                          {359.5f, 359.5f},
                          {-725, 355},
                          {36000 * 4 + 90, 90},
                          {36000 * 4, 360},
                          {-36000 * 4 - 90, 270}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathUtils::Clamp360(c.angle), c.expected) << c.angle;
    }
}

TEST(MathUtilsTest, Clamp360EndsForHugeAndInfiniteAngles) {
    // Near 1e10 neighbouring floats lie 1024 apart, so taking off 360 once rounds back to the same
    // number and a loop of such steps would never end. At this size just the range of the result
    // is checked.
    for (const float angle : {1e10f, -3e12f, std::numeric_limits<float>::max()}) {
        const float r = MathUtils::Clamp360(angle);
        EXPECT_TRUE(r >= 0 && r <= 360) << angle << " gave " << r;
    }
    EXPECT_TRUE(std::isinf(MathUtils::Clamp360(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(MathUtils::Clamp360(std::nanf(""))));
}

TEST(OrvoUtilsTest, RandomElementsAreADistinctSelectionInRandomOrder) {
    Engine::Random::InitState(5);
    const std::vector<int> three = {1, 2, 3};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> all = OrvoUtils::GetRandomElements(three, 5);
        orders.insert(all);
        // Sorting comes after the insert, so that the set keeps the order as drawn.
        std::sort(all.begin(), all.end());
        ASSERT_EQ(all, three) << "a count above the size gives every element once";
    }
    // Three elements have 3 * 2 * 1 = 6 orders.
    EXPECT_EQ(orders.size(), 6u) << "every order turns up";

    const std::vector<std::string> names = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 50; ++i) {
        const auto two = OrvoUtils::GetRandomElements(names, 2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]);
    }
    EXPECT_TRUE(OrvoUtils::GetRandomElements(three, -1).empty());
    EXPECT_TRUE(OrvoUtils::GetRandomElements(three, 0).empty());
}

TEST(OrvoUtilsTest, ARandomElementComesFromTheCollectionOrIsEmpty) {
    Engine::Random::InitState(6);
    const std::vector<std::string> names = {"x", "y"};
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        seen.insert(OrvoUtils::GetRandomElement(names));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"x", "y"}));
    // An empty collection gives the default value of its element type.
    EXPECT_EQ(OrvoUtils::GetRandomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(OrvoUtils::GetRandomElement(std::vector<int>{}), 0);
}

TEST(OrvoUtilsTest, SeededChoicesRepeat) {
    const std::vector<int> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Engine::Random::InitState(42);
    const auto first = OrvoUtils::GetRandomElements(ten, 10);
    // Seeding again restarts the sequence; without it the second selection would go on where the
    // first stopped.
    Engine::Random::InitState(42);
    EXPECT_EQ(OrvoUtils::GetRandomElements(ten, 10), first);
}

TEST(OrvoUtilsTest, IsNullOrEmpty) {
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(OrvoUtils::IsNullOrEmpty(missing));
    EXPECT_TRUE(OrvoUtils::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(OrvoUtils::IsNullOrEmpty(std::vector<int>{0}));
    // A collection that does not know its size is enumerated.
    EXPECT_TRUE(OrvoUtils::IsNullOrEmpty(std::forward_list<int>{}));
    EXPECT_FALSE(OrvoUtils::IsNullOrEmpty(std::forward_list<int>{3}));
}

TEST(OrvoUtilsTest, RandomPercentageNeverAtZeroAlwaysAtHundred) {
    Engine::Random::InitState(8);
    int half = 0;
    for (int i = 0; i < 4000; ++i) {
        ASSERT_FALSE(OrvoUtils::RandomPercentage(0));
        ASSERT_TRUE(OrvoUtils::RandomPercentage(100));
        half += OrvoUtils::RandomPercentage(50) ? 1 : 0;
    }
    // Fair rolls give 2000 on average with a standard deviation of about 32, so the margin is more
    // than six deviations wide.
    EXPECT_NEAR(half, 2000, 200);
}

TEST(OrvoUtilsTest, ToRadiansUsesTheSinglePrecisionFactor) {
    // The result leaves pi (3.14159265...) at the eighth decimal because the factor is rounded to
    // float. A factor in double precision would fail here.
    EXPECT_DOUBLE_EQ(OrvoUtils::ToRadians(180.0), 3.1415926292538643);
    EXPECT_FLOAT_EQ(OrvoUtils::ToRadians(90.0f), 1.5707963f);
}

TEST(OrvoUtilsTest, AddOrEditKeyFrameReplacesAKeyOfTheSameTime) {
    Engine::AnimationCurve curve({{0, 1, 0, 0}, {1, 2, 0, 0}});
    // False means that a new key was added, true that an existing one was replaced.
    EXPECT_FALSE(OrvoUtils::AddOrEditKeyFrame(curve, {0.5f, 9, 0, 0}));
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 9);

    // Time 1 already has a key, so its value goes from 2 to 5 and the count stays 3. It sits at
    // index 2 since the key at 0.5 comes before it.
    EXPECT_TRUE(OrvoUtils::AddOrEditKeyFrame(curve, {1, 5, 0, 0}));
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve[2].value, 5);
}

}  // namespace
}  // namespace Orvo
