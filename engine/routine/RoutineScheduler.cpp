/*
 * Drives coroutines kept in reusable slots: Start runs a body to its first wait, Park records that
 * wait, and the two step functions resume the bodies that are due. A handle pairs a slot with a
 * generation, so a reused slot does not answer to an old handle. Ending a routine while it runs
 * only sets finished, and Resume destroys it once control returns. Bodies can start further
 * routines and so move entries, which is why no Entry reference may be kept across a resume.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

Global<CurrentOne<RoutineScheduler>> current;

// Frame lengths are floats; a wait that is this close to its end counts as over.
constexpr double TIME_EPSILON = 1e-6;

std::string OwnerName(const Ref<Component>& owner) {
    const Component* c = owner.Get();
    if (!c) {
        return "(no owner)";
    }
    return c->GetGameObject() ? c->GetGameObject()->GetName() : c->GetName();
}

}  // namespace

RoutineScheduler::RoutineScheduler() {
    previous = current->object;
    current->object = this;
    entries.reserve(128);
    freeSlots.reserve(128);
    order.reserve(128);
}

// Leftover routines are destroyed while this scheduler is still the current one, so destructors in
// their frames can reach it. Restoring previous assumes that nested schedulers die in reverse
// order of construction.
RoutineScheduler::~RoutineScheduler() {
    for (uint32_t slot = 0; slot < entries.size(); ++slot) {
        if (entries[slot].state != State::Free) {
            Destroy(slot);
        }
    }
    current->object = previous;
}

RoutineScheduler& RoutineScheduler::Current() {
    return *current->object;
}
bool RoutineScheduler::HasCurrent() {
    return current->object != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Starting and stopping

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // Release passes the coroutine frame to this function, so a refusal below has to destroy it by
    // hand.
    const Routine::Handle root = routine.Release();
    if (!root) {
        return {};
    }
    if (owner && !(owner->GetGameObject() && owner->GetGameObject()->activeInHierarchy())) {
        Log::Error("ROUTINE: {}: cannot start a routine on an inactive object", OwnerName(owner));
        root.destroy();
        return {};
    }
    const uint32_t slot = Allocate();
    Entry& e = entries[slot];
    e.root = root;
    e.waiter = root;
    e.owner = owner;
    // A null owner reference alone could mean either no owner or a destroyed one; this flag lets
    // OwnerGone tell them apart.
    e.owned = owner != nullptr;
    e.epoch = owner ? owner->GetActivationEpoch() : 0;
    e.state = State::Waiting;
    root.promise().scheduler = this;
    root.promise().slot = slot;
    // Copied out before Resume, since the body may start routines and leave e dangling. Queuing it
    // first also keeps a routine ahead of those its body starts.
    const RoutineHandle handle{slot, e.generation};
    order.push_back(handle);
    Resume(slot);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Entry& e = entries[handle.slot];
    // A coroutine may only be destroyed while suspended, so one that stops itself, directly or
    // through a call, is just flagged here.
    if (e.state == State::Running) {
        e.finished = true;  // torn down when it suspends
    } else {
        Destroy(handle.slot);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!owner) {
        return;
    }
    const ObjectId id = owner->GetId();
    for (uint32_t slot = 0; slot < entries.size(); ++slot) {
        const Entry& e = entries[slot];
        if (e.state != State::Free && e.owned && e.owner.GetId() == id) {
            Stop({slot, e.generation});
        }
    }
}

// Destroy raises the slot's generation, so handle {3, 1} stops matching once slot 3 has moved on
// to generation 2.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.IsNull() || handle.slot >= entries.size()) {
        return false;
    }
    const Entry& e = entries[handle.slot];
    return e.generation == handle.generation && e.state != State::Free && !e.finished;
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) {
        return e.state != State::Free && !e.finished;
    }));
}

uint32_t RoutineScheduler::Allocate() {
    if (!freeSlots.empty()) {
        const uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    entries.emplace_back();
    return static_cast<uint32_t>(entries.size() - 1);
}

void RoutineScheduler::Destroy(uint32_t slot) {
    Entry& e = entries[slot];
    const Routine::Handle root = e.root;
    // The generation outlives the reset of the entry. On wrapping round it skips 0, which marks a
    // null handle.
    uint32_t generation = e.generation + 1;
    e = Entry{};
    e.generation = generation == 0 ? 1 : generation;
    freeSlots.push_back(slot);
    // Last: the frame's destructors may start or stop routines themselves.
    root.destroy();
}

// ---------------------------------------------------------------------------------------------
// Suspension and resumption

void RoutineScheduler::Resume(uint32_t slot) {
    entries[slot].state = State::Running;
    // The waiter is the innermost suspended coroutine, perhaps a nested child, while root is the
    // outermost one that owns the chain. The call returns when the chain suspends again or ends.
    entries[slot].waiter.resume();
    // The body may have started routines: `entries` can have moved.
    Entry& e = entries[slot];
    if (e.finished) {
        Destroy(slot);
    } else {
        e.state = State::Waiting;
    }
}

void RoutineScheduler::Park(uint32_t slot, std::coroutine_handle<> waiter,
                            const RoutineWait& wait) {
    Entry& e = entries[slot];
    e.waiter = waiter;
    e.wait = wait;
    // Parked in frame 10, an end-of-frame wait may resume in frame 10, but one parked during
    // StepEndOfFrame, like the other kinds, has to wait for frame 11.
    const bool thisFrame = wait.kind == RoutineWait::Kind::EndOfFrame && !inEndOfFrame;
    e.firstFrame = Time::frameCount() + (thisFrame ? 0 : 1);
    e.remaining = wait.seconds;
    e.deadline = Time::realtimeSinceStartup() + wait.seconds;
}

void RoutineScheduler::OnFinished(uint32_t slot) {
    entries[slot].finished = true;
}

void RoutineScheduler::OnException(uint32_t slot, const char* what) {
    Log::Error("ROUTINE: {}: stopped by an exception: {}", OwnerName(entries[slot].owner), what);
    entries[slot].finished = true;
}

bool RoutineScheduler::IsAborted(uint32_t slot) const {
    return entries[slot].finished;
}

bool RoutineScheduler::OwnerGone(const Entry& e) const {
    if (!e.owned) {
        return false;
    }
    const Component* owner = e.owner.Get();
    return !owner || owner->GetActivationEpoch() != e.epoch;
}

// Call this at most once per routine and frame, because a Seconds wait is counted down here. A
// wait of 0.05 parked in frame 10, with frames of 0.02, leaves 0.03 in frame 11, 0.01 in frame 12
// and is due in frame 13. The frame check comes first so that the parking frame's own delta is not
// subtracted.
bool RoutineScheduler::IsDue(Entry& e) {
    if (Time::frameCount() < e.firstFrame) {
        return false;
    }
    switch (e.wait.kind) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Seconds:
            e.remaining -= Time::deltaTime();
            return e.remaining <= TIME_EPSILON;
        case RoutineWait::Kind::Realtime:
            return Time::realtimeSinceStartup() + TIME_EPSILON >= e.deadline;
        case RoutineWait::Kind::Condition:
            return e.wait.test(e.wait.context) == e.wait.resumeWhen;
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::StepFrame() {
    // Routines started during this loop are appended and wait for a later frame anyway.
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        const RoutineHandle h = order[i];
        if (!IsRunning(h) || entries[h.slot].state != State::Waiting) {
            continue;
        }
        if (OwnerGone(entries[h.slot])) {
            Destroy(h.slot);
            continue;
        }
        bool due = false;
        // A condition's predicate runs outside its coroutine, so what it throws is caught here:
        // that routine ends and the others still get their step.
        try {
            due = IsDue(entries[h.slot]);
        } catch (const std::exception& ex) {
            OnException(h.slot, ex.what());
        } catch (...) {
            OnException(h.slot, "unknown exception");
        }
        if (entries[h.slot].finished) {
            Destroy(h.slot);
        } else if (due) {
            Resume(h.slot);
        }
    }
    Compact();
}

void RoutineScheduler::StepEndOfFrame() {
    // Makes Park defer new end-of-frame waits to the next frame, so a routine that awaits one in a
    // loop runs once per frame.
    inEndOfFrame = true;
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        const RoutineHandle h = order[i];
        if (!IsRunning(h) || entries[h.slot].state != State::Waiting) {
            continue;
        }
        const Entry& e = entries[h.slot];
        if (OwnerGone(e)) {
            Destroy(h.slot);
        } else if (e.wait.kind == RoutineWait::Kind::EndOfFrame &&
                   Time::frameCount() >= e.firstFrame) {
            Resume(h.slot);
        }
    }
    inEndOfFrame = false;
    Compact();
}

void RoutineScheduler::Compact() {
    // Runs after the step loops, never inside them, because erasing would shift the indices they
    // walk by.
    std::erase_if(order, [this](RoutineHandle h) { return !IsRunning(h); });
}

}  // namespace Engine
