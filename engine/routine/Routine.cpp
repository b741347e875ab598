/*
 * Moves control between nested routines and their scheduler. Awaiting a child copies the parent's
 * scheduler and slot into it, so a whole chain of nested routines shares one scheduler entry, and
 * the end of a child leads back to its parent.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/routine/RoutineScheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const promise_type& p = finished.promise();
    if (!p.scheduler) {
        return std::noop_coroutine();
    }
    // Only the outermost routine reports its end. Its frame is still in use here, so OnFinished
    // just sets a flag and the scheduler destroys the frame after control returns.
    if (!p.parent) {
        p.scheduler->OnFinished(p.slot);
        return std::noop_coroutine();
    }
    // A stopped or failed routine unwinds without running its parents any further.
    return p.scheduler->IsAborted(p.slot) ? std::noop_coroutine() : p.parent;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to recover the exception's type and message.
        throw;
    } catch (const std::exception& e) {
        scheduler->OnException(slot, e.what());
    } catch (...) {
        scheduler->OnException(slot, "unknown exception");
    }
}

void Routine::promise_type::Park(std::coroutine_handle<> waiter, const RoutineWait& wait) const {
    scheduler->Park(slot, waiter, wait);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::Release() {
    Handle h = handle;
    handle = {};
    return h;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle.promise();
    child.scheduler = parent.promise().scheduler;
    child.slot = parent.promise().slot;
    child.parent = parent;
    return handle;
}

}  // namespace Engine
