/*
 * Steps tweens through frames of a sixtieth of a second and checks the values written, the
 * callbacks run and what the handles report. The tests start tweens through Value or the Tweens
 * functions, advance the fixture's systems with Frames, and compare with numbers that follow from
 * frames / 60. Value counts its setter calls, which separates "not written" from "written with the
 * same number". Getters, setters and callbacks refer to locals of the test, so those locals must
 * outlive the frames in which their tween runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/routine/FrameFixture.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Testing {
namespace {

using TweenManagerTest = FrameFixture;

TEST_F(TweenManagerTest, AValueTweenRunsOverItsDurationAndEndsExactly) {
    Value value;
    const Tween tween = value.To(2, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(value.v, 1, 1e-4);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-4);
    Frames(15);
    // Compared exactly, unlike the halfway value: the last step has to write the end value itself,
    // not a sum of frame times that only comes close.
    EXPECT_EQ(value.v, 2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(systems.tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, TheDefaultEaseIsOutQuadAndCanBeChangedForLaterTweens) {
    Value quad;
    quad.To(1, 1);
    // The first tween already exists and keeps OutQuad. Halfway through, OutQuad gives 1 - 0.5 *
    // 0.5 = 0.75, while the later linear tween gives 0.5.
    systems.tweens.SetDefaultEase(Ease::Linear);
    Value linear;
    linear.To(1, 1);
    Frames(30);
    EXPECT_NEAR(quad.v, 0.75f, 1e-4);
    EXPECT_NEAR(linear.v, 0.5f, 1e-4);
}

TEST_F(TweenManagerTest, CallbacksRunInOrderAndCompletionSeesTheFinalValue) {
    Value value;
    std::vector<std::string> calls;
    int updates = 0;
    value.To(1, 0.1f)
        .OnStart([&] { calls.push_back("start " + std::to_string(value.writes)); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { calls.push_back("complete " + std::to_string(value.v)); })
        .OnKill([&] { calls.push_back("kill"); });
    // The tween lasts 6 frames, and the 4 extra ones would expose a callback that runs again.
    // "start 0" means OnStart comes before the first write, and the 6 updates include the frame
    // that completes.
    Frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 0", "complete 1.000000", "kill"}));
    EXPECT_EQ(updates, 6);
}

TEST_F(TweenManagerTest, DelayWaitsOnceAndTheStartIsReadWhenItEnds) {
    Value value;
    value.To(10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2);
    Frames(20);
    // The delay lasts 30 frames, so this change at frame 20 has to become the start value. At
    // frame 45 the tween is halfway from 4 to 10, which is 7; a start read at creation would give
    // 5.
    value.v = 4;  // moved by someone else during the delay
    Frames(9);
    EXPECT_EQ(value.writes, 0);
    Frames(16);
    EXPECT_NEAR(value.v, 7, 1e-3);
    // Frame 75 is 45 frames past the delay, the middle of the second loop, hence 7 again. A
    // repeated delay would still be holding the value at 10.
    Frames(30);  // the second loop starts without a new delay
    EXPECT_NEAR(value.v, 7, 1e-3);
}

struct LoopCase {
    LoopType type;
    Ease ease;
    // Frames since creation. A loop takes 30 frames, so 45 is the middle of the second loop and 90
    // the end of the third.
    int frame;
    float expected;
};

TEST_F(TweenManagerTest, LoopsRestartReverseOrCarryOn) {
    const LoopCase cases[] = {
        {LoopType::Restart, Ease::Linear, 45, 0.5f},
        {LoopType::Restart, Ease::Linear, 90, 1},
        {LoopType::Incremental, Ease::Linear, 45, 1.5f},
        {LoopType::Incremental, Ease::Linear, 90, 3},
        {LoopType::Yoyo, Ease::Linear, 45, 0.5f},
        {LoopType::Yoyo, Ease::Linear, 90, 1},  // three loops: up, down, up
        // The way back plays the ease backwards: OutQuad's fast start is the fast end.
        {LoopType::Yoyo, Ease::OutQuad, 38, 0.928889f},
    };
    for (const LoopCase& c : cases) {
        Value value;
        int completions = 0;
        value.To(1, 0.5f).SetEase(c.ease).SetLoops(3, c.type).OnComplete([&] { ++completions; });
        // In the OutQuad case frame 38 is 8 frames into the way back. The ease is read at 1 - 8/30
        // = 0.7333, giving 1 - 0.2667 * 0.2667 = 0.928889.
        Frames(c.frame);
        EXPECT_NEAR(value.v, c.expected, 1e-3)
            << "loop type " << static_cast<int>(c.type) << " frame " << c.frame;
        EXPECT_EQ(completions, c.frame >= 90 ? 1 : 0);
        // The cases that stop before frame 90 leave a running tween that refers to this pass's
        // value and completions, so it must go before they do.
        systems.tweens.KillAll();
    }
}

TEST_F(TweenManagerTest, EndlessLoopsRunUntilKilled) {
    Value value;
    const Tween tween = value.To(1, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(600);
    EXPECT_TRUE(tween.IsActive());
    // 600 frames are 10 seconds, or 40 loops of 0.25 s. An even count ends on a way back, which is
    // why the value is near 0.
    EXPECT_EQ(tween.CompletedLoops(), 40);
    EXPECT_NEAR(value.v, 0, 1e-3);
}

TEST_F(TweenManagerTest, KillStopsWhereItIsWithoutCompletingUnlessAsked) {
    for (const bool complete : {false, true}) {
        Value value;
        int completions = 0;
        int kills = 0;
        Tween tween =
            value.To(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).OnKill([&] {
                ++kills;
            });
        Frames(30);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        // 30 of 60 frames have run. A plain kill leaves 0.5; a completing one first moves the
        // value to its end and runs OnComplete. OnKill runs once either way.
        EXPECT_NEAR(value.v, complete ? 1 : 0.5f, 1e-4);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        const int writes = value.writes;
        Frames(60);
        EXPECT_EQ(value.writes, writes);
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(TweenManagerTest, CompleteOfAnEndlessTweenFinishesItsCurrentLoop) {
    Value value;
    Tween tween = value.To(1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Frames(150);
    // After 2.5 seconds two loops have added 2 and the third is half done. Completing goes to the
    // end of that third loop, so the value is 3.
    tween.Complete();
    EXPECT_NEAR(value.v, 3, 1e-4);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, ACallbackThatCompletesItsOwnTweenEndsItOnce) {
    Value value;
    int completions = 0;
    Tween tween;
    // The callback captures the handle by reference, so the handle is declared first and assigned
    // here; it is filled before the first frame calls OnUpdate. Completion may come from Complete
    // or from the step around it, but must be counted once.
    tween = value.To(1, 1).OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completions; });
    Frames(2);
    EXPECT_EQ(value.v, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, PauseHoldsPlayResumesRestartGoesBackToTheStart) {
    Value value;
    Tween tween = value.To(1, 1).SetEase(Ease::Linear).SetDelay(0.25f);
    // 15 frames of delay, then 15 of movement, which gives 0.25.
    Frames(30);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Frames(60);
    EXPECT_NEAR(value.v, 0.25f, 1e-4);
    tween.TogglePause();
    EXPECT_TRUE(tween.IsPlaying());
    Frames(15);
    EXPECT_NEAR(value.v, 0.5f, 1e-4);

    tween.Pause();
    tween.Restart();  // back before the delay, shown at the start, and playing
    EXPECT_EQ(value.v, 0);
    EXPECT_TRUE(tween.IsPlaying());
    // Restart repeats the delay as well: 15 frames of waiting and 15 of movement show 0.25 again.
    Frames(30);
    EXPECT_NEAR(value.v, 0.25f, 1e-4);
}

TEST_F(TweenManagerTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject* owner = runtime.CreateObject("Owner");
    Value value;
    int callbacks = 0;
    Tween tween = value.To(1, 1).SetTarget(owner).OnComplete([&] { ++callbacks; }).OnKill([&] {
        ++callbacks;
    });
    Value bystander;
    const Tween other = bystander.To(1, 1);
    Frames(10);
    runtime.Destroy(owner);
    Frames(1);  // destroyed at the end of this frame
    // Counted after the owner's last frame, since the tween may still write during it. From here
    // on neither a write nor a callback is allowed, not even OnKill.
    const int writes = value.writes;
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value.writes, writes);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenManagerTest, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject* a = runtime.CreateObject("A");
    GameObject* b = runtime.CreateObject("B");
    Value x, y, z;
    const Tween first = x.To(1, 1).SetTarget(a);
    const Tween second = y.To(1, 1).SetTarget(a->GetId());
    const Tween third = z.To(1, 1).SetTarget(b);
    Frames(30);
    // A target given as an object and one given as its id count as the same. The result is the
    // number of tweens ended, and true completes them, so x jumps from the middle to 1.
    EXPECT_EQ(systems.tweens.Kill(a, true), 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(third.IsActive());
    EXPECT_EQ(x.v, 1);
}

TEST_F(TweenManagerTest, RealTimeTweensAndDelayedCallsIgnoreTheTimeScale) {
    Time::SetTimeScale(0);
    Value scaled, real;
    scaled.To(1, 0.5f);
    real.To(1, 0.5f).SetUpdate(true);
    // The sign tells the two calls apart: positive for the one on real time, negative for the one
    // that follows the time scale.
    std::vector<int64_t> calls;
    Tweens::DelayedCall(0.5f, [&] { calls.push_back(Time::frameCount()); });
    Tweens::DelayedCall(
        0.5f, [&] { calls.push_back(-Time::frameCount()); }, false);
    Frames(60);
    EXPECT_EQ(scaled.v, 0);
    EXPECT_EQ(real.v, 1);
    EXPECT_EQ(calls, (std::vector<int64_t>{30}));
    // The scaled tween and call have not advanced yet. At double speed their 0.5 s takes 15
    // frames, so the call lands on frame 60 + 15 = 75.
    Time::SetTimeScale(2);
    Frames(15);
    EXPECT_EQ(calls, (std::vector<int64_t>{30, -75}));
    EXPECT_EQ(scaled.v, 1);
}

TEST_F(TweenManagerTest, RelativeAndFromChooseTheEnds) {
    struct Case {
        bool relative;
        bool from;
        bool fromRelative;
        float firstShown;  // right after creation
        float last;
    };
    const Case cases[] = {
        {false, false, false, 5, 2},  // to 2
        {true, false, false, 5, 7},   // by 2
        {false, true, false, 2, 5},   // from 2 back to 5, shown at once
        {false, true, true, 7, 5},    // from 5 + 2
    };
    for (const Case& c : cases) {
        Value value{5};
        Tween tween = value.To(2, 0.5f).SetRelative(c.relative);
        if (c.from) {
            // From swaps the ends: the current 5 becomes the end, and 2, or 5 + 2 when relative,
            // becomes the start and is written at once.
            tween.From(c.fromRelative);
        }
        EXPECT_EQ(value.v, c.firstShown);
        Frames(30);
        EXPECT_NEAR(value.v, c.last, 1e-5);
    }
}

TEST_F(TweenManagerTest, TypedValuesMoveByTheirOwnRules) {
    int count = 0;
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1).SetEase(Ease::Linear);
    Color color{0, 0, 0, 0};
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0, 1), 1)
        .SetEase(Ease::Linear);
    std::string text = "FAIL";
    Tweens::Text([&] { return text; }, [&](const std::string& s) { text = s; }, "WIN", 1)
        .SetEase(Ease::Linear);
    float sum = 0;
    Tweens::Value(10, 20, 1, [&](float v) { sum = v; }).SetEase(Ease::Linear);
    // At 5 frames a quarter of a letter is due, which rounds to none. At 10 frames a sixth of each
    // change has been made.
    Frames(5);
    EXPECT_EQ(text, "FAIL");
    Frames(5);
    EXPECT_EQ(count, 2);  // 1.67 rounds to the nearest
    EXPECT_NEAR(color.g, 1.0f / 12, 1e-4);
    EXPECT_NEAR(color.a, 1.0f / 6, 1e-4);
    EXPECT_NEAR(sum, 10 + 10.0f / 6, 1e-3);
    Frames(20);
    // Half of three letters is 1.5, rounded to 2: "WI" typed over the first two letters of "FAIL".
    EXPECT_EQ(text, "WIIL");
    Frames(30);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(text, "WIN");
    EXPECT_EQ(color, Color(1, 0.5f, 0, 1));
}

TEST_F(TweenManagerTest, AnEndedHandleStaysEndedWhenItsSlotIsReused) {
    Value a;
    const Tween old = a.To(1, 0.1f);
    Frames(10);
    Value b;
    Tween fresh = b.To(1, 1);
    // Both handles carry the same index, so the index alone cannot tell the ended tween from the
    // new one. Killing through the old handle must not reach the new tween.
    EXPECT_EQ(fresh.Id().index, old.Id().index);
    EXPECT_FALSE(old.IsActive());
    Tween(old).Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenManagerTest, CallbacksMayCreateAndKillTweensDuringTheStep) {
    Value first, second, third;
    Tween victim = third.To(1, 1);
    Tween spawned;
    // One frame long, so its completion runs inside the first step, while the manager is still
    // going through its tweens.
    first.To(1, 1.0f / 60).OnComplete([&] {
        spawned = second.To(1, 1).SetEase(Ease::Linear);
        victim.Kill();
    });
    // Created after the victim: runs later in the frame, so the victim's first frame went first.
    Frames(1);
    EXPECT_TRUE(spawned.IsActive());
    EXPECT_EQ(second.writes, 0);  // starts in the next frame
    EXPECT_FALSE(victim.IsActive());
    Frames(1);
    EXPECT_NEAR(second.v, 1.0f / 60, 1e-5);
    // The victim wrote once before it was killed in the same frame, and never after.
    EXPECT_EQ(third.writes, 1);
}

TEST_F(TweenManagerTest, TweensEndingInOneFrameCompleteInCreationOrder) {
    Value a, b;
    std::vector<std::string> order;
    a.To(1, 0.5f).OnComplete([&] { order.push_back("spin"); });
    b.To(1, 0.5f).OnComplete([&] { order.push_back("move"); });
    Frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"spin", "move"}));
}

TEST_F(TweenManagerTest, ASettingOnAnEndedTweenIsIgnored) {
    Value value;
    Tween tween = value.To(1, 0.1f);
    Frames(6);
    // Had any of these calls reached the tween, Restart would move the value back to 0 and
    // completion would fail the test.
    tween.SetLoops(5).SetDelay(1).OnComplete([] { FAIL() << "must not run"; }).Restart();
    Frames(60);
    EXPECT_EQ(value.v, 1);
}

}  // namespace
}  // namespace Engine::Testing
