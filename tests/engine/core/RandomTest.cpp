/*
 * Checks the shared random generator: a seed fixes the stream, and draws stay within their bounds.
 * The generator is static state, so a test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace Engine {
namespace {

// Seeding here restarts the stream, so two results can be compared whatever was drawn before.
std::vector<float> Draw(uint64_t seed, int n) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(Random::value());
    }
    return out;
}

TEST(RandomTest, ASeedRepeatsItsStream) {
    EXPECT_EQ(Draw(17, 32), Draw(17, 32));
    EXPECT_NE(Draw(17, 32), Draw(18, 32));
    EXPECT_NE(Draw(1, 8), Draw(1ull << 40, 8)) << "the high half of the seed counts";
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    Random::InitState(3);
    std::set<int> ints;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::value();
        ASSERT_TRUE(v >= 0 && v <= 1);
        const float f = Random::Range(-2.5f, 4.0f);
        ASSERT_TRUE(f >= -2.5f && f <= 4.0f) << f;
        const int k = Random::Range(-3, 3);
        ASSERT_TRUE(k >= -3 && k < 3) << k;
        ints.insert(k);
    }
    // The upper bound is excluded for integers: -3 to 2 gives six values.
    EXPECT_EQ(ints.size(), 6u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // With reversed bounds the first argument comes back.
    EXPECT_EQ(Random::Range(7, 2), 7);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace Engine
