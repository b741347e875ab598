#pragma once

#include <coroutine>
#include <cstdint>

namespace Engine {

class RoutineScheduler;
struct RoutineWait;

/// The return type of a routine body: a coroutine that waits across frames.
///
/// A Routine runs once handed to RoutineScheduler::Start, or when another routine awaits it
/// (`co_await Child();` runs the child at once and resumes the parent when the child ends).
/// An unstarted Routine owns its coroutine frame and frees it when destroyed.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Ends the coroutine that finished; hands control back to the awaiting parent, if any.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint32_t slot = 0;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();

        /// Suspends the routine (at `waiter`, possibly a nested child) until `wait` is met.
        void Park(std::coroutine_handle<> waiter, const RoutineWait& wait) const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release();
    bool IsEmpty() const { return !handle; }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle(h) {}

    Handle handle;
};

}  // namespace Engine
