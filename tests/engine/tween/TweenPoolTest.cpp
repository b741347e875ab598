#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/routine/FrameFixture.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Testing {
namespace {

using TweenPoolTest = FrameFixture;

// A sequence killed in the frame it was built (a lift cancelled by a press at once) gives its
// records back once: tweens made afterwards run at their own pace and stay out of sequences.
TEST_F(TweenPoolTest, ASequenceKilledInTheFrameItWasBuiltFreesItsRecordsOnce) {
    Value a, b;
    Sequence cancelled = Tweens::NewSequence();
    cancelled.Append(a.To(1, 1)).Join(b.To(1, 1));
    cancelled.Kill();
    Frames(1);

    LogCapture log;
    Value c, d;
    Tween first = c.To(1, 0.5f).SetEase(Ease::Linear);
    Tween second = d.To(1, 0.5f).SetEase(Ease::Linear);
    Tweens::NewSequence().Append(Tweens::To([] { return 0.0f; }, [](float) {}, 1, 0.5f));
    Frames(15);
    EXPECT_NEAR(c.v, 0.5f, 1e-3f);
    EXPECT_NEAR(d.v, 0.5f, 1e-3f);
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    first.Pause();  // its own controls answer: it sits in no sequence
    first.Play();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    Frames(16);
    EXPECT_EQ(c.v, 1);
    EXPECT_EQ(d.v, 1);
    EXPECT_EQ(systems.tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace Engine::Testing
