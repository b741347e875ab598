/*
 * Drives the routine scheduler frame by frame and checks when waiting coroutines resume, in what
 * order, and when they are freed. Small routines write marks of the form what@frame into a trace;
 * tests start them, tick frames of 1/60 s and compare the trace. Guards inside some routine bodies
 * count the coroutine frames destroyed. Between them the tests cover time, condition and
 * end-of-frame waits, nested routines, stopping, exceptions and allocations.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWaits.h"
#include "tests/engine/routine/FrameFixture.h"
#include "tests/support/AllocationCounter.h"

namespace Engine::Testing {
namespace {

// Counts the destruction of a routine's locals, which shows its frame was freed.
struct FrameGuard {
    // Not owned. The scheduler belongs to the fixture and outlives a test body, so a test whose
    // counter is a local must have its guarded routines freed before it returns.
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// The name is taken by value because the coroutine keeps its parameters across waits; a reference
// to a caller's temporary would dangle after the first one. Marks once at the start and once per
// frame waited, so frames = 2 gives three marks.
Routine MarkEveryFrame(Trace* trace, std::string name, int frames) {
    trace->Mark(name);
    for (int i = 0; i < frames; ++i) {
        co_await WaitFrame();
        trace->Mark(name);
    }
}

Routine WaitGameSeconds(Trace* trace, double seconds) {
    co_await WaitSeconds(seconds);
    trace->Mark("game");
}

Routine WaitRealSeconds(Trace* trace, double seconds) {
    co_await WaitRealtime(seconds);
    trace->Mark("real");
}

// Has no end of its own, so a count in destroyed can only come from the scheduler freeing it.
Routine WaitForever(int* destroyed) {
    FrameGuard guard{destroyed};
    for (;;) {
        co_await WaitFrame();
    }
}

class RoutineSchedulerTest : public FrameFixture {
protected:
    Component* NewOwner(const char* name) {
        return runtime.CreateObject(name)->AddComponent<Component>();
    }

    Trace trace;
};

TEST_F(RoutineSchedulerTest, RunsAtOnceToTheFirstWaitThenOncePerFrameInStartOrder) {
    Component* owner = NewOwner("Owner");
    systems.routines.Start(owner, MarkEveryFrame(&trace, "a", 2));
    systems.routines.Start(owner, MarkEveryFrame(&trace, "b", 2));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a@0", "b@0"}));
    Frames(3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a@0", "b@0", "a@1", "b@1", "a@2", "b@2"}));
    EXPECT_EQ(systems.routines.RunningCount(), 0u);
}

Routine StartAnotherOnResume(RoutineScheduler* scheduler, Component* owner, Trace* trace) {
    co_await WaitFrame();
    scheduler->Start(owner, MarkEveryFrame(trace, "late", 1));
}

TEST_F(RoutineSchedulerTest, ARoutineStartedDuringTheStepFirstResumesInTheNextFrame) {
    Component* owner = NewOwner("Owner");
    systems.routines.Start(owner, StartAnotherOnResume(&systems.routines, owner, &trace));
    Frames(2);
    // A step that also resumed routines added while it runs would mark late@1 twice.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"late@1", "late@2"}));
}

struct ScaleCase {
    float timeScale;
    // Half a second is 30 frames at scale 1. At scale 2 a frame counts 1/30 s, giving 15; at 0.5
    // it counts 1/120 s, giving 60, which the 70 frames run below still hold.
    int64_t expectedFrame;
};

TEST_F(RoutineSchedulerTest, WaitSecondsFollowsTheTimeScale) {
    for (const ScaleCase c : {ScaleCase{1, 30}, ScaleCase{2, 15}, ScaleCase{0.5f, 60}}) {
        Time::Reset();
        trace.lines.clear();
        Time::SetTimeScale(c.timeScale);
        systems.routines.Start(nullptr, WaitGameSeconds(&trace, 0.5));
        Frames(70);
        EXPECT_EQ(trace.lines,
                  (std::vector<std::string>{"game@" + std::to_string(c.expectedFrame)}))
            << "time scale " << c.timeScale;
    }
}

TEST_F(RoutineSchedulerTest, StoppedTimeHoldsGameWaitsButNotRealTimeWaits) {
    Time::SetTimeScale(0);
    systems.routines.Start(nullptr, WaitGameSeconds(&trace, 0.5));
    systems.routines.Start(nullptr, WaitRealSeconds(&trace, 0.5));
    Frames(100);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"real@30"}));
    Time::SetTimeScale(1);
    Frames(30);
    // The game wait gained nothing in the 100 stopped frames and needs its full 30 afterwards: 100
    // + 30 = 130.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"real@30", "game@130"}));
}

Routine WaitForFlag(Trace* trace, const bool* flag, bool until) {
    if (until) {
        co_await WaitUntil([flag] { return *flag; });
    } else {
        // The opposite condition, so both forms wait for the flag to become true. The lambda holds
        // the pointer and so sees the value the test sets later.
        co_await WaitWhile([flag] { return !*flag; });
    }
    trace->Mark(until ? "until" : "while");
}

TEST_F(RoutineSchedulerTest, ConditionWaitsResumeInTheFrameTheConditionTurns) {
    bool flag = false;
    systems.routines.Start(nullptr, WaitForFlag(&trace, &flag, true));
    systems.routines.Start(nullptr, WaitForFlag(&trace, &flag, false));
    Frames(5);
    EXPECT_TRUE(trace.lines.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"until@6", "while@6"}));

    // A condition that already holds does not cost a frame.
    systems.routines.Start(nullptr, WaitForFlag(&trace, &flag, true));
    // No frame has run since the start, and the last line before it was while@6, so this mark was
    // made inside Start.
    EXPECT_EQ(trace.lines.back(), "until@6");
}

Routine EndOfFrameThenNext(Trace* trace) {
    trace->Mark("start");
    co_await WaitEndOfFrame();
    trace->Mark("end of frame");
    co_await WaitEndOfFrame();
    trace->Mark("end of frame");
    co_await WaitFrame();
    trace->Mark("next frame");
}

// Starts two routines in its first Update and marks its own updates.
class UpdateProbe : public Component {
public:
    Trace* trace = nullptr;
    bool launched = false;

    void Update() override {
        trace->Mark("update");
        if (!launched) {
            launched = true;
            RoutineScheduler::Current().Start(this, EndOfFrameThenNext(trace));
            RoutineScheduler::Current().Start(this, MarkEveryFrame(trace, "tick", 1));
        }
    }
    void LateUpdate() override { trace->Mark("late"); }
};

TEST_F(RoutineSchedulerTest, FrameWaitsResumeAfterUpdateAndEndOfFrameWaitsAfterLateUpdate) {
    auto* probe = runtime.CreateObject("Probe")->AddComponent<UpdateProbe>();
    probe->trace = &trace;
    Frames(3);
    // Each frame goes Update, frame waits, LateUpdate, end-of-frame waits. Both routines start
    // within the Update of frame 1: the end-of-frame wait still resumes in frame 1, while the
    // frame wait skips that frame's step and resumes in frame 2.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"update@1", "start@1", "tick@1", "late@1", "end of frame@1",
                                        "update@2", "tick@2", "late@2", "end of frame@2",
                                        "update@3", "next frame@3", "late@3"}));
}

Routine Child(Trace* trace, int* destroyed, int frames) {
    FrameGuard guard{destroyed};
    trace->Mark("child begins");
    for (int i = 0; i < frames; ++i) {
        co_await WaitFrame();
    }
    trace->Mark("child ends");
}

Routine Parent(Trace* trace, int* destroyed, int childFrames) {
    FrameGuard guard{destroyed};
    trace->Mark("parent begins");
    co_await Child(trace, destroyed, childFrames);
    trace->Mark("parent goes on");
    co_await WaitFrame();
    trace->Mark("parent ends");
}

TEST_F(RoutineSchedulerTest, AnAwaitedRoutineRunsAsAChildAndResumesItsParentWhenItEnds) {
    int destroyed = 0;
    systems.routines.Start(nullptr, Parent(&trace, &destroyed, 2));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"parent begins@0", "child begins@0"}));
    Frames(3);
    // The child waits twice from frame 0 and ends in frame 2. The parent goes on in that same
    // frame, so nesting costs no extra one, and its own wait brings it to frame 3.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"parent begins@0", "child begins@0", "child ends@2",
                                        "parent goes on@2", "parent ends@3"}));
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(systems.routines.RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, StoppingAParentFreesItsWaitingChild) {
    int destroyed = 0;
    // The handle names only the parent; 100 frames keep the child waiting when the stop comes.
    const RoutineHandle handle = systems.routines.Start(nullptr, Parent(&trace, &destroyed, 100));
    Frames(3);
    systems.routines.Stop(handle);
    EXPECT_FALSE(systems.routines.IsRunning(handle));
    EXPECT_EQ(destroyed, 2);
    Frames(3);
    EXPECT_EQ(trace.lines.back(), "child begins@0");
}

TEST_F(RoutineSchedulerTest, OwnerGoneOrDeactivatedStopsItsRoutinesOnly) {
    enum class Ending { Destroyed, Deactivated, DisabledComponent, StopAll };
    for (const Ending ending :
         {Ending::Destroyed, Ending::Deactivated, Ending::DisabledComponent, Ending::StopAll}) {
        int destroyed = 0;
        int bystanderDestroyed = 0;
        Component* owner = NewOwner("Owner");
        Component* bystander = NewOwner("Bystander");
        const RoutineHandle first = systems.routines.Start(owner, WaitForever(&destroyed));
        const RoutineHandle second = systems.routines.Start(owner, WaitForever(&destroyed));
        const RoutineHandle other =
            systems.routines.Start(bystander, WaitForever(&bystanderDestroyed));
        Frames(2);
        switch (ending) {
            case Ending::Destroyed:
                runtime.Destroy(owner->GetGameObject());
                break;
            case Ending::Deactivated:
                owner->GetGameObject()->SetActive(false);
                break;
            case Ending::DisabledComponent:
                owner->SetEnabled(false);
                break;
            case Ending::StopAll:
                systems.routines.StopAll(owner);
                break;
        }
        // The checks wait two frames, so an ending that takes effect only in a later tick counts
        // too.
        Frames(2);
        EXPECT_FALSE(systems.routines.IsRunning(first));
        EXPECT_FALSE(systems.routines.IsRunning(second));
        EXPECT_EQ(destroyed, 2) << static_cast<int>(ending);
        EXPECT_TRUE(systems.routines.IsRunning(other));
        EXPECT_EQ(bystanderDestroyed, 0);

        // Coming back to life does not revive them.
        if (ending == Ending::Deactivated) {
            owner->GetGameObject()->SetActive(true);
            Frames(1);
            EXPECT_FALSE(systems.routines.IsRunning(first));
        }
        // Clears the round: the bystander's guard must run while its counter is still in scope,
        // and the next round starts with no routine left.
        runtime.DestroyImmediate(bystander->GetGameObject());
        Frames(1);
        EXPECT_EQ(systems.routines.RunningCount(), 0u);
    }
}

Routine StopsItself(RoutineScheduler* scheduler, RoutineHandle* self, Trace* trace) {
    co_await WaitFrame();
    // The caller has the handle only once Start has returned, which is why a wait comes first.
    // Stopping cannot free a frame that is being executed, so the body runs on and is ended at the
    // wait below.
    scheduler->Stop(*self);
    trace->Mark("runs on to its next wait");
    co_await WaitFrame();
    trace->Mark("never");
}

TEST_F(RoutineSchedulerTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    self = systems.routines.Start(nullptr, StopsItself(&systems.routines, &self, &trace));
    Frames(3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"runs on to its next wait@1"}));
    EXPECT_EQ(systems.routines.RunningCount(), 0u);
}

Routine Throws(int* destroyed) {
    FrameGuard guard{destroyed};
    co_await WaitFrame();
    throw std::runtime_error("boom");
}

Routine ThrowsInChild(int* destroyed, Trace* trace) {
    FrameGuard guard{destroyed};
    // The exception ends the child and the parent with it: the parent is not resumed, but its
    // guard still runs.
    co_await Throws(destroyed);
    trace->Mark("parent resumed after the throw");
}

TEST_F(RoutineSchedulerTest, AnExceptionLogsAndStopsOnlyItsRoutine) {
    LogCapture log;
    int destroyed = 0;
    Component* owner = NewOwner("Thrower");
    systems.routines.Start(owner, Throws(&destroyed));
    systems.routines.Start(owner, ThrowsInChild(&destroyed, &trace));
    systems.routines.Start(owner, MarkEveryFrame(&trace, "survivor", 2));
    Frames(2);
    // One line for each started routine: the throw in the child is reported once, not again for
    // its parent.
    EXPECT_EQ(log.Count("ROUTINE: Thrower: stopped by an exception: boom"), 2);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"survivor@0", "survivor@1", "survivor@2"}));
}

TEST_F(RoutineSchedulerTest, StartOnAnInactiveObjectIsRefused) {
    LogCapture log;
    int destroyed = 0;
    Component* owner = NewOwner("Sleeper");
    owner->GetGameObject()->SetActive(false);
    // Calling the routine only creates it; the body waits for Start to run it, and Start refuses
    // here.
    const RoutineHandle handle = systems.routines.Start(owner, WaitForever(&destroyed));
    EXPECT_TRUE(handle.IsNull());
    EXPECT_TRUE(log.Contains("ROUTINE: Sleeper: cannot start a routine on an inactive object"));
    EXPECT_EQ(destroyed, 0);  // the body never ran, so its guard never existed
    EXPECT_EQ(systems.routines.RunningCount(), 0u);
}

Routine TickAndWait(int* ticks) {
    for (;;) {
        co_await WaitFrame();
        ++*ticks;
        co_await WaitSeconds(0.05);
        bool never = false;
        // The captured flag lives in the coroutine's frame, which stays in place during the wait,
        // so the reference holds.
        co_await WaitWhile([&never] { return never; });
    }
}

TEST_F(RoutineSchedulerTest, AWarmFrameOfWaitingRoutinesAllocatesNothing) {
    int ticks = 0;
    Component* owner = NewOwner("Owner");
    for (int i = 0; i < 100; ++i) {
        systems.routines.Start(owner, TickAndWait(&ticks));
    }
    // One round takes about four frames, one for the first wait and three for 0.05 s, so ten
    // frames take each routine through its different waits before counting begins.
    Frames(10);
    const size_t before = TestSupport::AllocationCount();
    Frames(60);
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
    EXPECT_GT(ticks, 100 * 5);
    EXPECT_EQ(systems.routines.RunningCount(), 100u);
}

}  // namespace
}  // namespace Engine::Testing
