/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline and play, loop,
 * complete and kill them as a unit. The tests build a sequence, advance frames of 1/60 s and
 * compare the animated values with the position on the timeline; linear easing makes those values
 * simple fractions. The values and counters are locals that the tweens write to, so they have to
 * live as long as the frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/routine/FrameFixture.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Testing {
namespace {

using SequenceTest = FrameFixture;

// Linear easing lets a test read the elapsed share of the duration straight from the value.
Tween Linear(Value& value, float end, float duration) {
    return value.To(end, duration).SetEase(Ease::Linear);
}

TEST_F(SequenceTest, PlacesTweensIntervalsAndCallbacksOnOneTimeline) {
    Value a, b, c, d;
    std::vector<std::string> calls;
    Tweens::NewSequence()
        .Append(Linear(a, 1, 0.5f))         // 0    .. 0.5
        .Append(Linear(b, 1, 0.5f))         // 0.5  .. 1
        .Join(Linear(c, 1, 0.25f))          // 0.5  .. 0.75, with b
        .Insert(0.25f, Linear(d, 1, 0.5f))  // 0.25 .. 0.75
        .AppendInterval(0.5f)               // 1    .. 1.5
        .AppendCallback([&] { calls.push_back("callback " + std::to_string(Time::frameCount())); })
        .OnComplete([&] { calls.push_back("complete " + std::to_string(Time::frameCount())); });
    Frames(15);
    // At 0.25 s a is halfway, d is just at its start, and b and c have not been written at all.
    EXPECT_NEAR(a.v, 0.5f, 1e-4);
    EXPECT_EQ(b.writes + c.writes, 0);
    EXPECT_NEAR(d.v, 0, 1e-4);
    Frames(24);  // 0.65 s
    EXPECT_EQ(a.v, 1);
    // 0.15 s into b and c gives 0.15 / 0.5 = 0.3 and 0.15 / 0.25 = 0.6; d is 0.4 s in, 0.4 / 0.5 =
    // 0.8.
    EXPECT_NEAR(b.v, 0.3f, 1e-4);
    EXPECT_NEAR(c.v, 0.6f, 1e-4);
    EXPECT_NEAR(d.v, 0.8f, 1e-4);
    Frames(50);
    EXPECT_EQ(b.v, 1);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    // Both fall on 1.5 s, frame 90, and the callback on the timeline comes before the completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"callback 90", "complete 90"}));
}

TEST_F(SequenceTest, PrependPushesEverythingBack) {
    Value a, b;
    Tweens::NewSequence()
        .Append(Linear(a, 1, 0.5f))
        .Prepend(Linear(b, 1, 0.5f))
        .PrependInterval(0.5f);
    // After both prepends b runs from 0.5 to 1 s and a from 1 to 1.5 s, so 0.75 s is the middle of
    // b.
    Frames(45);
    EXPECT_NEAR(b.v, 0.5f, 1e-4);
    EXPECT_EQ(a.writes, 0);
    Frames(30);
    EXPECT_EQ(b.v, 1);
    EXPECT_NEAR(a.v, 0.5f, 1e-4);
}

TEST_F(SequenceTest, EachTweenStartsFromWhereTheOneBeforeLeftAndLoopsGoBackToTheFirstStart) {
    Value v;
    Sequence sequence = Tweens::NewSequence()
                            .Append(Linear(v, 1, 0.25f))
                            .Append(Linear(v, 0.5f, 0.25f))
                            .SetLoops(2);
    Frames(24);  // 0.4 s: the second tween runs from 1 towards 0.5
    // 0.15 s into the second tween: 1 - 0.5 * 0.15 / 0.25 = 0.7.
    EXPECT_NEAR(v.v, 0.7f, 1e-4);
    Frames(9);  // 0.55 s: second loop, from the original 0 again
    EXPECT_NEAR(v.v, 0.2f, 1e-4);
    Frames(15);
    sequence.Restart();  // rewinds the last tween first, so the first one's start shows
    EXPECT_EQ(v.v, 0);
    Frames(60);
    EXPECT_EQ(v.v, 0.5f);
}

TEST_F(SequenceTest, CallbacksAndNestedCompletionsRunOnEveryLoop) {
    Value v;
    int starts = 0;
    int nestedCompletions = 0;
    const Sequence sequence =
        Tweens::NewSequence()
            .AppendCallback([&] { ++starts; })
            .Append(Linear(v, 1, 0.25f).OnComplete([&] { ++nestedCompletions; }))
            .SetLoops(3);
    Frames(1);
    EXPECT_EQ(starts, 1);
    // Frame 17 is at 0.283 s, past the loop length of 0.25 s.
    Frames(16);  // into the second loop
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(nestedCompletions, 1);
    Frames(40);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(nestedCompletions, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnIncrementalSequenceCarriesOnFromWhereEachLoopEnded) {
    Value v;
    Tweens::NewSequence()
        .Append(Linear(v, 1, 0.25f))
        .AppendInterval(0.25f)
        .SetLoops(3, LoopType::Incremental);
    Frames(39);  // 0.65 s: 0.15 s into the second loop
    // The first loop left 1, and the second adds 0.15 / 0.25 = 0.6. After three loops the value is
    // 3.
    EXPECT_NEAR(v.v, 1.6f, 1e-4);
    Frames(60);
    EXPECT_EQ(v.v, 3);
}

TEST_F(SequenceTest, AYoyoSequencePlaysBackwardsWithItsTweensEasesReversed) {
    Value v;
    int calls = 0;
    bool completed = false;
    Tweens::NewSequence()
        .Append(v.To(1, 0.5f).SetEase(Ease::OutQuad))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { completed = true; });
    Frames(15);
    // OutQuad at half its duration is 0.75; without the reversed ease the way back would show 0.25
    // at the same point.
    EXPECT_NEAR(v.v, 0.75f, 1e-4);
    Frames(30);  // 0.75 s: on the way back, where the way out was at 0.25 s
    EXPECT_NEAR(v.v, 0.75f, 1e-4);
    Frames(15);
    EXPECT_EQ(v.v, 0);
    EXPECT_EQ(calls, 1);  // callbacks run on the way out only
    EXPECT_TRUE(completed);
}

// Jumps past the whole 0.15 s, once by Complete and once by a single long frame; both have to run
// the same steps in the same order.
TEST_F(SequenceTest, ReachingTheEndAtOnceRunsEverythingInTimelineOrder) {
    for (const bool complete : {false, true}) {
        Value a, b, c;
        std::vector<std::string> order;
        Sequence sequence =
            Tweens::NewSequence()
                .Append(Linear(a, 1, 0.05f).OnComplete([&] { order.push_back("a"); }))
                .Append(Linear(b, 1, 0.05f).OnComplete([&] { order.push_back("b"); }))
                .AppendCallback([&] { order.push_back("call"); })
                .Append(Linear(c, 1, 0.05f).OnComplete([&] { order.push_back("c"); }))
                .OnComplete([&] { order.push_back("sequence"); });
        if (complete) {
            sequence.Complete();
        } else {
            Time::Advance(1.0 / 3.0);  // one long frame
            runtime.Tick();
        }
        EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "call", "c", "sequence"}));
        EXPECT_EQ(a.v + b.v + c.v, 3);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, TweensInsideASequenceAreControlledByIt) {
    LogCapture log;
    Value v;
    bool completed = false;
    Tween inner = Linear(v, 1, 1).OnComplete([&] { completed = true; });
    Sequence sequence = Tweens::NewSequence().Append(inner);
    Frames(30);
    // Refused with a log line, because ending a part by itself would break the timeline; the
    // handle stays active.
    inner.Kill();
    EXPECT_TRUE(
        log.Contains("TWEEN: Kill: a tween inside a sequence is controlled by its sequence"));
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(inner.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(inner.IsPlaying());
    sequence.Kill();
    // Killing the sequence ends its tweens where they are: the value stays at 0.5 and no
    // completion runs.
    EXPECT_FALSE(inner.IsActive());
    Frames(60);
    EXPECT_NEAR(v.v, 0.5f, 1e-4);
    EXPECT_FALSE(completed);
}

TEST_F(SequenceTest, RefusesTweensThatCannotBePlacedAndChangesOnceItPlays) {
    LogCapture log;
    Value a, b;
    Tween playing = Linear(a, 1, 1);
    Frames(1);
    Sequence first = Tweens::NewSequence();
    // Three refusals follow: a tween that has already played, one that already belongs to a
    // sequence, and a sequence put into itself. Appending placed to first in between is the one
    // that works.
    first.Append(playing);
    Tween placed = Linear(b, 1, 1);
    first.Append(placed);
    Tweens::NewSequence().Append(placed);
    first.Append(first);
    EXPECT_EQ(log.Count("can be placed"), 3);
    Frames(1);
    first.AppendInterval(5);
    EXPECT_TRUE(log.Contains("TWEEN: AppendInterval: a sequence cannot change once it plays"));
    // Together with the frame before, this is 60 frames, exactly the length of the one tween that
    // was placed.
    Frames(59);
    EXPECT_FALSE(first.IsActive());  // one second long: the interval was not added
    EXPECT_EQ(b.v, 1);
}

TEST_F(SequenceTest, EndlessTweensInsideKeepTheSequenceRunning) {
    Value v, w;
    Sequence idle = Tweens::NewSequence()
                        .Append(Linear(v, 1, 0.5f).SetLoops(-1, LoopType::Yoyo))
                        .Join(Linear(w, 1, 0.25f).SetLoops(-1));
    // 10.25 s are 20.5 loops of v, halfway through a forward one, and exactly 41 loops of w, which
    // is back at its start.
    Frames(615);
    EXPECT_TRUE(idle.IsActive());
    EXPECT_NEAR(v.v, 0.5f, 1e-3);
    EXPECT_NEAR(w.v, 0, 1e-3);
    idle.Kill();
    EXPECT_FALSE(idle.IsActive());
}

TEST_F(SequenceTest, ANestedDelayComesBackOnEveryLoop) {
    Value v;
    // The delay is part of the loop, which is therefore 3.2 s long: the second one starts moving
    // the value at 6.2 s.
    Tweens::NewSequence().Append(Linear(v, 1, 0.2f).SetDelay(3)).SetLoops(-1);
    Frames(179);
    EXPECT_EQ(v.writes, 0);
    Frames(7);  // 3.1 s
    EXPECT_NEAR(v.v, 0.5f, 1e-3);
    Frames(12);  // 3.3 s: the next loop waits again, from the start
    EXPECT_EQ(v.v, 0);
    Frames(180);  // 6.3 s
    EXPECT_NEAR(v.v, 0.5f, 1e-3);
}

TEST_F(SequenceTest, ATweenWhoseTargetGoesIsDroppedAndTheRestPlaysOn) {
    GameObject* owner = runtime.CreateObject("Owner");
    Value gone, kept;
    const Sequence sequence =
        Tweens::NewSequence().Append(Linear(gone, 1, 1).SetTarget(owner)).Join(Linear(kept, 1, 1));
    Frames(15);
    runtime.Destroy(owner);
    // The owner's tween is dropped by the end of this frame, so the write count taken next has to
    // stay as it is.
    Frames(1);
    const int writes = gone.writes;
    Frames(44);
    EXPECT_EQ(gone.writes, writes);
    // 15 + 1 + 44 frames make the full second, so the remaining tween and the sequence end on
    // time.
    EXPECT_EQ(kept.v, 1);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace Engine::Testing
