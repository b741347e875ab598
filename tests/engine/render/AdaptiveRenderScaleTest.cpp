// The render scale a window chooses from its frame times: down while frames run long, back up
// when there is room, and only now and then a try upwards on a device held at 60 Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/AdaptiveRenderScale.h"

namespace Engine {
namespace {

using Scale = AdaptiveRenderScale;
constexpr double BUDGET = Scale::BUDGET_SECONDS;

/// Runs `runs` runs of frames whose length `frame` gives from the scale in use; returns the
/// scale after each run.
std::vector<float> Play(Scale& scale, int runs, const std::function<double(float)>& frame) {
    std::vector<float> after;
    for (int r = 0; r < runs; ++r) {
        for (int f = 0; f < Scale::RUN; ++f) {
            scale.AddFrame(frame(scale.Scale()));
        }
        after.push_back(scale.Scale());
    }
    return after;
}

TEST(AdaptiveRenderScale, SlowFramesLowerItDownToTheLowestAndFastOnesBringItBack) {
    Scale scale(1.0f);
    // A device that cannot keep up at any scale.
    const std::vector<float> down = Play(scale, 12, [](float) { return 3 * BUDGET; });
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    EXPECT_LT(down.front(), 1.0f);
    EXPECT_FLOAT_EQ(down.back(), Scale::LOWEST);

    // Room to spare: one step per run up to the ceiling, never past it.
    const std::vector<float> up = Play(scale, 20, [](float) { return 0.3 * BUDGET; });
    EXPECT_NEAR(up.front(), Scale::LOWEST + Scale::STEP, 1e-4f);
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    EXPECT_FLOAT_EQ(up.back(), 1.0f);
}

TEST(AdaptiveRenderScale, OneLongFrameInARunMovesNothing) {
    Scale scale(1.0f);
    for (int run = 0; run < 10; ++run) {
        for (int f = 0; f < Scale::RUN; ++f) {
            // A screen being built: one frame ten times the budget.
            EXPECT_FALSE(scale.AddFrame(f == 7 ? 10 * BUDGET : 0.5 * BUDGET));
        }
    }
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(AdaptiveRenderScale, AtSixtyHertzItSettlesWhereFramesFitAndTriesUpwardsEverMoreRarely) {
    Scale scale(1.0f);
    // Frames cost the budget at a scale of 0.8 and more with the pixels; the swap waits for
    // the next 60th of a second, so a fitting frame never shows its room to spare.
    const auto frame = [](float s) { return std::max(BUDGET, BUDGET * std::pow(s / 0.8, 2.0)); };
    const std::vector<float> after = Play(scale, 400, frame);
    EXPECT_NEAR(after.front(), 0.8f, 1e-4f);
    int above = 0;
    std::vector<int> tries;
    for (size_t r = 0; r < after.size(); ++r) {
        EXPECT_GE(after[r], 0.8f - 1e-4f) << "run " << r;
        if (after[r] > 0.8f + 1e-4f) {
            ++above;
            tries.push_back(static_cast<int>(r));
        }
    }
    // Each try costs one run over the budget, and the waits between them grow to the longest.
    EXPECT_LT(above, 20);
    ASSERT_GE(tries.size(), 4u);
    EXPECT_LT(tries[1] - tries[0], tries[3] - tries[2]);
    EXPECT_LE(tries.back() - tries[tries.size() - 2], Scale::LONGEST_WAIT_RUNS + 2);
}

TEST(AdaptiveRenderScale, ACeilingBelowTheLowestIsKeptAndANewCeilingStartsAfresh) {
    Scale small(0.4f);
    Play(small, 5, [](float) { return 3 * BUDGET; });
    EXPECT_FLOAT_EQ(small.Scale(), 0.4f);

    Scale scale(1.0f);
    Play(scale, 5, [](float) { return 3 * BUDGET; });
    ASSERT_LT(scale.Scale(), 1.0f);
    scale.SetCeiling(0.667f);  // a larger window
    EXPECT_FLOAT_EQ(scale.Scale(), 0.667f);
    // Off the grid of steps, it comes back to the ceiling itself.
    Play(scale, 1, [](float) { return 3 * BUDGET; });
    Play(scale, 10, [](float) { return 0.3 * BUDGET; });
    EXPECT_FLOAT_EQ(scale.Scale(), 0.667f);
}

}  // namespace
}  // namespace Engine
