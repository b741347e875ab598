#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineWaits.h"

namespace Engine {

/// Names one started routine; reads as not running once it ended or was stopped.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// Runs the routines of one run. Each routine belongs to a component and stops when that
/// component is destroyed or stops being active (its activation epoch changes).
///
/// Frame order: StepFrame (FramePhase::AfterUpdate) resumes the routines waiting for a frame,
/// for time or for a condition, in the order they were started; StepEndOfFrame
/// (FramePhase::EndOfFrame) resumes those waiting for the end of the frame. A routine
/// started or suspended during a step resumes in a later frame at the earliest. Frames are
/// told apart by Time::frameCount, so the clock must advance before each frame's steps.
/// Lifetime: a stopped routine's coroutine frame (and its locals) is destroyed at once, or
/// when it next suspends if it is running at that moment.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// The scheduler of this run (the most recently constructed one still alive).
    static RoutineScheduler& Current();
    static bool HasCurrent();

    /// Runs `routine` at once up to its first wait, owned by `owner` (nullptr: owned by
    /// nobody). Refused, with a log line, when the owner's object is not active.
    RoutineHandle Start(Component* owner, Routine routine);
    /// Stops a routine; does nothing for one that already ended.
    void Stop(RoutineHandle handle);
    /// Stops every routine that `owner` started.
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Routines that have not ended (tests, leak checks).
    size_t RunningCount() const;

    /// Resumes the routines whose frame, time or condition wait is over (AfterUpdate phase).
    void StepFrame();
    /// Resumes the routines waiting for the end of the frame (EndOfFrame phase).
    void StepEndOfFrame();

    // Called by the coroutine machinery of Routine.
    /// Records what the routine in `slot` waits for and where to resume it.
    void Park(uint32_t slot, std::coroutine_handle<> waiter, const RoutineWait& wait);
    /// The routine in `slot` returned from its body.
    void OnFinished(uint32_t slot);
    /// An exception left the routine in `slot`: logs it and ends the routine.
    void OnException(uint32_t slot, const char* what);
    /// True when the routine in `slot` is stopping: its nested parents must not go on.
    bool IsAborted(uint32_t slot) const;

private:
    enum class State : uint8_t { Free, Waiting, Running };

    struct Entry {
        Routine::Handle root;
        std::coroutine_handle<> waiter;
        Ref<Component> owner;
        bool owned = false;
        uint32_t epoch = 0;
        uint32_t generation = 1;
        State state = State::Free;
        bool finished = false;  // ended, failed or stopped: destroy when it returns
        RoutineWait wait;
        int64_t firstFrame = 0;  // earliest frame (Time::frameCount) that may resume it
        double remaining = 0;    // game seconds left (Seconds)
        double deadline = 0;     // real time to reach (Realtime)
    };

    uint32_t Allocate();
    void Resume(uint32_t slot);
    void Destroy(uint32_t slot);
    bool OwnerGone(const Entry& e) const;
    bool IsDue(Entry& e);
    void Compact();

    std::vector<Entry> entries;
    std::vector<uint32_t> freeSlots;
    std::vector<RoutineHandle> order;  // start order; stale handles are dropped by Compact
    bool inEndOfFrame = false;
    RoutineScheduler* previous = nullptr;
};

}  // namespace Engine
