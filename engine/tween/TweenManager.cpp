/*
 * Runs tweens, sequences and callbacks from a pool of reusable records. Step advances the
 * outermost ones each frame: Goto moves a record to a time and fires its callbacks, and Render
 * turns that time into a value or, for a sequence, into MoveChildren, which calls Goto on the
 * children it has to move. Killing only marks a record; Sweep returns marked slots to the free
 * list at the end of Step, so references held while callbacks run stay valid. Positions count from
 * before the delay, elapsed times from after it.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Managers nest: the newest is the current one, and its destructor puts the previous one back, so
// they must go in reverse order of creation.
Global<CurrentOne<TweenManager>> current;

// Frame lengths are floats; a tween this close to its end has reached it.
constexpr double TIME_EPSILON = 1e-6;
// A timeline time before every item: rewinding there re-arms the callbacks at 0.
constexpr double BEFORE_START = -1;

/// Where a tween is within its loops: the loop and the un-eased time in it (0..1), already
/// turned around on the backward loops of a yoyo.
struct LoopPoint {
    int64_t loop = 0;
    double linear = 0;
};

// With a duration of 2 s and a yoyo of 3 loops, 2.5 s is loop 1 at 0.25, turned round to 0.75.
LoopPoint Locate(const TweenRecord& r, double elapsed) {
    const double d = r.duration;
    if (d <= 0) {
        return {0, 1};
    }
    LoopPoint p;
    double u;
    if (r.loops >= 0 && elapsed >= d * r.loops) {
        // The end belongs to the last loop: 3 loops of 2 s at 6 s give loop 2 at 1, where the
        // division below would give loop 3 at 0 and show the start.
        p.loop = r.loops - 1;
        u = 1;
    } else {
        p.loop = static_cast<int64_t>(std::floor(elapsed / d));
        u = (elapsed - static_cast<double>(p.loop) * d) / d;
    }
    const bool backwards = r.loopType == LoopType::Yoyo && p.loop % 2 == 1;
    p.linear = backwards ? 1 - u : u;
    return p;
}

int Cycles(const TweenRecord& r, int64_t loop) {
    return r.loopType == LoopType::Incremental ? static_cast<int>(loop) : 0;
}

/// A time on a sequence's timeline and the loop it is in.
struct TimelinePoint {
    int64_t loop = 0;
    double local = 0;
};

TimelinePoint LocateOnTimeline(const TweenRecord& seq, double elapsed) {
    if (!std::isfinite(seq.duration)) {
        return {0, elapsed};  // endless tweens inside: one open-ended pass
    }
    if (seq.duration <= 0) {
        return {0, 0};
    }
    const LoopPoint p = Locate(seq, elapsed);
    return {p.loop, seq.Evaluate(static_cast<float>(p.linear)) * seq.duration};
}

}  // namespace

TweenManager::TweenManager() {
    previous = current->object;
    current->object = this;
    pool.reserve(1024);
    freeSlots.reserve(1024);
    active.reserve(1024);
}

TweenManager::~TweenManager() {
    current->object = previous;
}

TweenManager& TweenManager::Current() {
    return *current->object;
}
bool TweenManager::HasCurrent() {
    return current->object != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pool

TweenId TweenManager::Create(TweenKind kind) {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(pool.size());
        // Records are held by pointer, so a callback that creates tweens can grow the pool without
        // moving the record being run.
        pool.push_back(std::make_unique<TweenRecord>());
    }
    TweenRecord& r = *pool[index];
    r.inUse = true;
    r.kind = kind;
    r.ease = kind == TweenKind::Tweener ? defaultEase : Ease::Linear;
    active.push_back(index);
    return {index, r.generation};
}

TweenRecord* TweenManager::Find(TweenId id) {
    return const_cast<TweenRecord*>(static_cast<const TweenManager*>(this)->Find(id));
}

const TweenRecord* TweenManager::Find(TweenId id) const {
    if (id.IsNull() || id.index >= pool.size()) {
        return nullptr;
    }
    const TweenRecord& r = *pool[id.index];
    // A killed record keeps its slot until the sweep but is hidden from handles at once; the
    // generation rejects handles to an earlier user of the slot.
    return r.inUse && !r.killed && r.generation == id.generation ? &r : nullptr;
}

TweenRecord& TweenManager::Root(TweenRecord& record) {
    TweenRecord* r = &record;
    while (r->IsNested()) {
        r = pool[r->parent].get();
    }
    return *r;
}

void TweenManager::Release(uint32_t index) {
    TweenRecord& r = *pool[index];
    for (const SequenceItem& item : r.items) {
        Release(item.record);
    }
    r.Recycle();
    freeSlots.push_back(index);
}

void TweenManager::Sweep() {
    size_t kept = 0;
    for (const uint32_t index : active) {
        const TweenRecord& r = *pool[index];
        if (!r.inUse || r.IsNested()) {
            // Nested: run by its sequence from now on, and released with it. Not in use: it
            // was nested in a sequence released earlier in this sweep; keeping its index
            // would hand one slot to two tweens.
            continue;
        }
        if (r.killed) {
            Release(index);
            continue;
        }
        active[kept++] = index;
    }
    active.resize(kept);
}

uint32_t TweenManager::NextSeed() {
    // A xorshift step: a state other than zero never becomes zero, while zero would stay zero for
    // good.
    uint32_t x = randomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    return x;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(active.begin(), active.end(), [this](uint32_t i) {
        return !pool[i]->killed && !pool[i]->IsNested();
    }));
}

// ---------------------------------------------------------------------------------------------
// Frame

void TweenManager::Step() {
    // Tweens created by callbacks during this loop are appended and start next frame.
    const size_t count = active.size();
    // The record is looked up by index each time because callbacks may append to active and move
    // its storage.
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = *pool[active[i]];
        if (r.killed || r.IsNested()) {
            continue;
        }
        if (IsTargetGone(r)) {
            MarkKilled(r);
            continue;
        }
        if (r.paused) {
            continue;
        }
        const double full = r.FullDuration();
        double next = r.position + (r.realtime ? Time::unscaledDeltaTime() : Time::deltaTime());
        // An end missed by a rounding error, such as 0.9999995 of 1, counts as reached, so
        // completion does not wait for another frame.
        if (next + TIME_EPSILON >= full) {
            next = full;
        }
        Goto(r, next, 0);
        // An OnComplete that restarts a tween of some length clears completed, and the tween plays
        // on.
        if (r.completed && !r.killed) {
            Kill(r, false);
        }
    }
    Sweep();
}

// ---------------------------------------------------------------------------------------------
// Timeline

bool TweenManager::Fire(TweenRecord& r, const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
    return !r.killed;
}

void TweenManager::Goto(TweenRecord& r, double position, int outerCycles) {
    const double previousPosition = r.position;
    r.position = position;
    // Moving back from the end lets OnComplete run again at the next arrival.
    if (position < r.FullDuration()) {
        r.completed = false;
    }
    if (position < r.delay) {
        if (r.started && previousPosition > position) {
            Render(r, 0, previousPosition - r.delay, outerCycles);  // rewound: back to the start
        }
        return;
    }
    if (!r.started) {
        r.started = true;
        // Read when the delay is over, so the tween starts from where its target is by then; a
        // restart keeps the values read the first time.
        if (r.kind == TweenKind::Tweener && !r.value.captured) {
            r.value.Capture(r.relative);
        }
        if (!Fire(r, r.onStart)) {
            return;
        }
    }
    Render(r, position - r.delay, previousPosition - r.delay, outerCycles);
    if (r.killed || !Fire(r, r.onUpdate)) {
        return;
    }
    if (position >= r.FullDuration() && !r.completed) {
        // Set before the callback, so a move to the end from inside it does not fire it again.
        r.completed = true;
        Fire(r, r.onComplete);
    }
}

void TweenManager::Render(TweenRecord& r, double elapsed, double previousElapsed, int outerCycles) {
    switch (r.kind) {
        case TweenKind::Callback:
            return;
        case TweenKind::Sequence:
            RenderSequence(r, elapsed, previousElapsed, outerCycles);
            return;
        case TweenKind::Tweener: {
            const LoopPoint p = Locate(r, elapsed);
            const float linear = static_cast<float>(p.linear);
            r.value.Apply(r.Evaluate(linear), linear, Cycles(r, p.loop) + outerCycles,
                          static_cast<float>(r.duration));
            return;
        }
    }
}

void TweenManager::RenderSequence(TweenRecord& seq, double elapsed, double previousElapsed,
                                  int outerCycles) {
    const TimelinePoint now = LocateOnTimeline(seq, elapsed);
    // The previous position may lie inside the delay, which gives a negative time; that counts as
    // the start.
    const TimelinePoint before = LocateOnTimeline(seq, std::max(previousElapsed, 0.0));
    if (elapsed < previousElapsed) {
        // Rewound (Restart): everything after the new time goes back, last item first.
        MoveChildren(seq, elapsed <= 0 ? BEFORE_START : now.local, false,
                     outerCycles + Cycles(seq, now.loop));
        return;
    }
    if (now.loop == before.loop) {
        MoveChildren(seq, now.local, now.local >= before.local,
                     outerCycles + Cycles(seq, now.loop));
        return;
    }
    // Crossed the end of one or more loops: finish each, then start the next.
    const bool yoyo = seq.loopType == LoopType::Yoyo;
    const bool wasBackwards = yoyo && before.loop % 2 == 1;
    // Three 2 s loops going from 1.5 s to 4.5 s in one frame (linear, restarting): children move
    // to 2, then back to -1 and on to 2, then back to -1 and on to 0.5, so callbacks on the way
    // are not skipped.
    MoveChildren(seq, wasBackwards ? 0 : seq.duration, !wasBackwards,
                 outerCycles + Cycles(seq, before.loop));
    for (int64_t loop = before.loop + 1; loop <= now.loop && !seq.killed; ++loop) {
        const int cycles = outerCycles + Cycles(seq, loop);
        const bool backwards = yoyo && loop % 2 == 1;
        // A yoyo loop starts where the last one ended, so only the other loop types need the
        // rewind.
        if (!yoyo) {
            MoveChildren(seq, BEFORE_START, false, cycles);
        }
        const double to = loop == now.loop ? now.local : (backwards ? 0 : seq.duration);
        if (!seq.killed) {
            MoveChildren(seq, to, !backwards, cycles);
        }
    }
}

void TweenManager::MoveChildren(TweenRecord& seq, double to, bool forward, int cycles) {
    const size_t count = seq.items.size();
    for (size_t k = 0; k < count && !seq.killed; ++k) {
        // Forward runs earliest first and back runs latest first, so after a rewind the earliest
        // of several tweens on one value has the last word.
        const SequenceItem item = seq.items[forward ? k : count - 1 - k];
        TweenRecord& child = *pool[item.record];
        if (child.killed) {
            continue;
        }
        if (IsTargetGone(child)) {
            MarkKilled(child);
            continue;
        }
        const double full = child.FullDuration();
        const double local = to - item.start;
        // An incremental child with 3 loops moves on by 3 changes in each pass of its sequence; in
        // loop 2 (counted from 0) of an incremental sequence it starts 6 changes along.
        const int span = child.loopType == LoopType::Incremental ? std::max(child.loops, 1) : 1;
        if (forward) {
            if (local < 0) {
                break;  // items are sorted by start: the rest are not reached either
            }
            const double target = std::min(local, full);
            // A child at its end but not completed must still go through: a re-armed zero-length
            // item sits at 0, which is also its full length, and would otherwise not fire again.
            const bool unchanged = child.started && target == child.position && target < full;
            if (!child.completed && !unchanged) {
                Goto(child, target, cycles * span);
            }
        } else if (child.started) {
            // A zero-length item is not moved, only re-armed: with one at 1 s, going back to 0.5 s
            // gives -0.5 and re-arms it, while stopping at 1 s leaves it done.
            if (full <= 0) {
                child.completed = child.completed && local >= 0;  // re-armed once passed back
                continue;
            }
            const double target = std::clamp(local, 0.0, full);
            if (target != child.position) {
                Goto(child, target, cycles * span);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Ending

bool TweenManager::IsTargetGone(const TweenRecord& r) const {
    return (!r.target.IsNull() && !Object::Resolve(r.target)) || r.value.IsTargetGone();
}

// Marks the whole tree without callbacks, so OnKill runs only for the record Kill was called on.
void TweenManager::MarkKilled(TweenRecord& r) {
    r.killed = true;
    for (const SequenceItem& item : r.items) {
        MarkKilled(*pool[item.record]);
    }
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
    if (r.killed) {
        return;
    }
    if (complete) {
        Complete(r);
        return;
    }
    // Marked first, so an OnKill that kills the same tween again returns at once.
    MarkKilled(r);
    if (r.onKill) {
        r.onKill();
    }
}

void TweenManager::Complete(TweenRecord& r) {
    if (r.killed || r.completing) {
        return;
    }
    r.completing = true;
    if (r.loops < 0 && r.duration > 0 && std::isfinite(r.duration)) {
        // Looping for ever: the current loop becomes the last one.
        const double elapsed = std::max(0.0, r.position - r.delay);
        // 5 s into loops of 2 s gives floor(2.5) + 1 = 3 loops, so the tween ends at 6 s.
        r.loops = static_cast<int>(std::floor(elapsed / r.duration)) + 1;
    }
    const double full = r.FullDuration();
    if (std::isfinite(full)) {
        Goto(r, full, 0);
    }
    if (r.killed) {
        return;
    }
    // A timeline without a finite end was not moved above, so its OnComplete has yet to run.
    if (!r.completed) {
        r.completed = true;
        if (!Fire(r, r.onComplete)) {
            return;
        }
    }
    Kill(r, false);
}

void TweenManager::Restart(TweenRecord& r) {
    if (r.killed) {
        return;
    }
    r.paused = false;
    Goto(r, 0, 0);
}

int TweenManager::Kill(ObjectId target, bool complete) {
    int killed = 0;
    // A null id would otherwise match the tweens that have no target.
    if (target.IsNull()) {
        return 0;
    }
    // Index loop: OnKill callbacks may create tweens.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = *pool[active[i]];
        if (!r.killed && !r.IsNested() && r.target == target) {
            Kill(r, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::Kill(const Object* target, bool complete) {
    return target ? Kill(target->GetId(), complete) : 0;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    // Tweens that callbacks create meanwhile lie past this count and live on.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = *pool[active[i]];
        if (!r.killed && !r.IsNested()) {
            Kill(r, complete);
            ++killed;
        }
    }
    return killed;
}

}  // namespace Engine
