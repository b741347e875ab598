/*
 * Measures heap allocations while many tweens run, by taking the process-wide count before and
 * after a stretch of frames. Warm-up frames come first, so that buffers and pools have grown
 * before counting starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/routine/FrameFixture.h"
#include "tests/support/AllocationCounter.h"

namespace Engine::Testing {
namespace {

// Checks the counter itself: the zero differences below mean nothing if it misses allocations.
TEST(AllocationCounter, SeesHeapAllocations) {
    const size_t before = TestSupport::AllocationCount();
    auto probe = std::make_unique<int>(1);
    EXPECT_GT(TestSupport::AllocationCount(), before);
}

class TweenAllocationTest : public FrameFixture {
protected:
    // 500 float tweens and 500 transform moves, all endless, plus sequences and shakes.
    void StartThousandTweens() {
        // Sized before the loop because the lambdas keep references to the elements; growing the
        // vector later would leave them dangling.
        values.resize(500);
        for (float& v : values) {
            Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f)
                .SetLoops(-1, LoopType::Yoyo);
        }
        for (int i = 0; i < 500; ++i) {
            Transform* t = runtime.CreateObject("Mover")->GetTransform();
            movers.push_back(t);
            TransformTweens::LocalMove(t, {1, 2, 3}, 0.7f).SetLoops(-1, LoopType::Incremental);
        }
        for (int i = 0; i < 10; ++i) {
            Tweens::NewSequence()
                .Append(TransformTweens::ShakePosition(movers[i], 0.5f, 0.1f))
                .AppendCallback([this] { ++callbacks; })
                .Append(TransformTweens::LocalRotate(movers[i], glm::vec3(0, 0, 90), 0.3f,
                                                     RotateMode::FastBeyond360))
                .SetLoops(-1);
        }
    }

    std::vector<float> values;
    std::vector<Transform*> movers;
    int callbacks = 0;
};

TEST_F(TweenAllocationTest, AWarmFrameOfAThousandTweensAllocatesNothing) {
    StartThousandTweens();
    Frames(10);
    const size_t before = TestSupport::AllocationCount();
    Frames(120);
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
    // 500 + 500 + 10 sequences: the tweens inside a sequence are not counted separately.
    EXPECT_EQ(systems.tweens.ActiveCount(), 1010u);
    // More than one call per sequence on average, so the loops restarted.
    EXPECT_GT(callbacks, 10);
}

TEST_F(TweenAllocationTest, NewTweensReusePooledRecords) {
    StartThousandTweens();
    Frames(10);
    systems.tweens.KillAll();
    Frames(1);  // the records go back to the pool
    const size_t before = TestSupport::AllocationCount();
    for (Transform* t : movers) {
        TransformTweens::Move(t, {0, 0, 0}, 0.5f).SetEase(Ease::InOutCubic).SetDelay(0.1f);
    }
    // Delay and move take 0.6 s, 36 frames, so all have finished after 40.
    Frames(40);
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
    EXPECT_EQ(systems.tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace Engine::Testing
