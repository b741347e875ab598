#pragma once

#include <coroutine>

#include "engine/routine/Routine.h"

namespace Engine {

/// What a suspended routine waits for; filled in by the awaitables below.
struct RoutineWait {
    enum class Kind { Frame, Seconds, Realtime, Condition, EndOfFrame };

    Kind kind = Kind::Frame;
    /// Game seconds (Seconds) or real seconds (Realtime) to wait.
    double seconds = 0;
    /// Condition: resume once test(context) returns resumeWhen.
    bool (*test)(const void* context) = nullptr;
    const void* context = nullptr;
    bool resumeWhen = true;
};

/// Base of the awaitables: suspends the routine with the wait it describes.
struct RoutineAwaiter {
    RoutineWait wait;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().Park(routine, wait); }
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after Update.
struct WaitFrame : RoutineAwaiter {
    WaitFrame() : RoutineAwaiter{{RoutineWait::Kind::Frame}} {}
};

/// Resumes once this many seconds of scaled game time have passed (never while time is
/// stopped); always at least one frame later.
struct WaitSeconds : RoutineAwaiter {
    explicit WaitSeconds(double s) : RoutineAwaiter{{RoutineWait::Kind::Seconds, s}} {}
};

/// Resumes once this many real seconds have passed, whatever the time scale.
struct WaitRealtime : RoutineAwaiter {
    explicit WaitRealtime(double s) : RoutineAwaiter{{RoutineWait::Kind::Realtime, s}} {}
};

/// Resumes at the end of this frame, after LateUpdate (the next frame's end when awaited
/// from inside the end-of-frame step).
struct WaitEndOfFrame : RoutineAwaiter {
    WaitEndOfFrame() : RoutineAwaiter{{RoutineWait::Kind::EndOfFrame}} {}
};

/// Resumes in the first frame, after Update, in which the predicate holds; goes on at once
/// when it already holds. The predicate lives in the awaitable, inside the routine's frame.
template <class Pred>
class WaitUntil {
public:
    explicit WaitUntil(Pred pred) : predicate(std::move(pred)) {}

    bool await_ready() { return static_cast<bool>(predicate()); }
    void await_suspend(Routine::Handle routine) const {
        routine.promise().Park(routine, {RoutineWait::Kind::Condition, 0, &Test, this, true});
    }
    void await_resume() const noexcept {}

private:
    static bool Test(const void* self) {
        return static_cast<bool>(static_cast<const WaitUntil*>(self)->predicate());
    }

    Pred predicate;
};

/// Resumes in the first frame, after Update, in which the predicate no longer holds.
template <class Pred>
class WaitWhile {
public:
    explicit WaitWhile(Pred pred) : predicate(std::move(pred)) {}

    bool await_ready() { return !static_cast<bool>(predicate()); }
    void await_suspend(Routine::Handle routine) const {
        routine.promise().Park(routine, {RoutineWait::Kind::Condition, 0, &Test, this, false});
    }
    void await_resume() const noexcept {}

private:
    static bool Test(const void* self) {
        return static_cast<bool>(static_cast<const WaitWhile*>(self)->predicate());
    }

    Pred predicate;
};

}  // namespace Engine
