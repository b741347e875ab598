#include "engine/render/AdaptiveRenderScale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Frames this far over the budget lower the scale; this far under it raise it at once.
constexpr double OVER = 1.1;
constexpr double ROOMY = 0.6;

}  // namespace

AdaptiveRenderScale::AdaptiveRenderScale(float highest) {
    SetCeiling(highest);
}

void AdaptiveRenderScale::SetCeiling(float highest) {
    ceiling = std::max(highest, 0.0f);
    scale = ceiling;
    count = 0;
    runsSinceChange = 0;
    waitRuns = 1;
    tried = false;
}

bool AdaptiveRenderScale::AddFrame(double seconds) {
    frames[static_cast<size_t>(count++)] = seconds;
    if (count < RUN) {
        return false;
    }
    count = 0;
    std::nth_element(frames.begin(), frames.begin() + RUN / 2, frames.end());
    const double median = frames[RUN / 2];
    const float before = scale;
    const float lowest = std::min(LOWEST, ceiling);
    const bool afterTry = std::exchange(tried, false);
    if (median > BUDGET_SECONDS * OVER) {
        if (scale > lowest) {
            // The scene's cost goes with its pixels, the square of the scale; the rest of the
            // frame does not shrink with it, and the next run goes on down if need be.
            const float aimed = scale * static_cast<float>(std::sqrt(BUDGET_SECONDS / median));
            Step(std::clamp(std::min(aimed, scale - STEP), lowest, scale));
        }
        if (afterTry) {
            waitRuns = std::min(waitRuns * 2, LONGEST_WAIT_RUNS);
        }
    } else if (scale < ceiling) {
        const bool roomy = median < BUDGET_SECONDS * ROOMY;
        if (roomy || ++runsSinceChange >= waitRuns) {
            waitRuns = roomy ? 1 : waitRuns;
            Step(std::min(scale + STEP, ceiling));
            tried = !roomy;
        }
    }
    return scale != before;
}

void AdaptiveRenderScale::Step(float to) {
    // Whole steps keep the scene's target from being made again at every small change.
    scale = to >= ceiling ? ceiling : std::max(std::floor(to / STEP + 1e-3f) * STEP, 0.0f);
    runsSinceChange = 0;
}

}  // namespace Engine
