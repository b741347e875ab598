/*
 * Implements the shared handle controls by looking the pooled record up on each call, so a handle
 * holds no pointer and does nothing once its tween is gone. Settings and controls go through a
 * check that also turns away tweens run by a sequence, while callbacks and queries need only a
 * live record. Setters return the concrete handle type for chaining, and Restart, Complete and
 * Kill are passed on to the manager.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

TweenRecord* Live(TweenId id) {
    // Without a manager every handle reads as dead, so calls on it are ignored.
    return TweenManager::HasCurrent() ? TweenManager::Current().Find(id) : nullptr;
}

// A live tween that its handle may set and control: not one run by a sequence.
TweenRecord* Own(TweenId id, const char* what) {
    TweenRecord* r = Live(id);
    // A dead id gives nullptr silently; only nesting is reported.
    if (r && r->IsNested()) {
        Log::Warning("TWEEN: {}: a tween inside a sequence is controlled by its sequence", what);
        return nullptr;
    }
    return r;
}

double ElapsedAfterDelay(const TweenRecord& r) {
    // While the delay runs, `position` is less than `delay`, so this reads 0 and not a negative
    // time.
    return std::max(0.0, r.position - r.delay);
}

}  // namespace

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (TweenRecord* r = Own(id, "SetEase")) {
        r->ease = ease;
        // Drops a curve set earlier, so the last SetEase call decides.
        r->customEase = nullptr;
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(EaseFunction curve) {
    if (TweenRecord* r = Own(id, "SetEase")) {
        r->customEase = std::move(curve);
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    if (TweenRecord* r = Own(id, "SetDelay")) {
        r->delay = std::max(0.0f, seconds);
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Own(id, "SetLoops")) {
        // Any negative count is stored as -1, the endless marker, and 0 becomes 1: -5 gives -1, 0
        // gives 1 and 3 stays 3.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool realtime) {
    if (TweenRecord* r = Own(id, "SetUpdate")) {
        r->realtime = realtime;
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    if (TweenRecord* r = Own(id, "SetRelative")) {
        r->relative = relative;
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::From(bool relative) {
    TweenRecord* r = Own(id, "From");
    if (!r) {
        return This();
    }
    // The order matters: CaptureFrom runs only once the kind and started checks have passed, and
    // its own failure leads to the same warning.
    if (r->kind != TweenKind::Tweener || r->started || !r->value.CaptureFrom(relative)) {
        Log::Warning("TWEEN: From: only a value tween that has not started can be turned around");
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(ObjectId target) {
    if (TweenRecord* r = Own(id, "SetTarget")) {
        r->target = target;
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const Object* target) {
    // A default ObjectId stands for no target.
    return SetTarget(target ? target->GetId() : ObjectId{});
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> callback) {
    // Callbacks are looked up with Live and not Own, so they can still be set on a tween already
    // placed in a sequence.
    if (TweenRecord* r = Live(id)) {
        r->onStart = std::move(callback);
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Live(id)) {
        r->onUpdate = std::move(callback);
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Live(id)) {
        r->onComplete = std::move(callback);
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> callback) {
    if (TweenRecord* r = Live(id)) {
        r->onKill = std::move(callback);
    }
    return This();
}

template <class Self>
void TweenHandle<Self>::Pause() {
    if (TweenRecord* r = Own(id, "Pause")) {
        r->paused = true;
    }
}

template <class Self>
void TweenHandle<Self>::Play() {
    if (TweenRecord* r = Own(id, "Play")) {
        r->paused = false;
    }
}

template <class Self>
void TweenHandle<Self>::TogglePause() {
    if (TweenRecord* r = Own(id, "TogglePause")) {
        r->paused = !r->paused;
    }
}

template <class Self>
void TweenHandle<Self>::Restart() {
    if (TweenRecord* r = Own(id, "Restart")) {
        TweenManager::Current().Restart(*r);
    }
}

template <class Self>
void TweenHandle<Self>::Complete() {
    if (TweenRecord* r = Own(id, "Complete")) {
        TweenManager::Current().Complete(*r);
    }
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    if (TweenRecord* r = Own(id, "Kill")) {
        TweenManager::Current().Kill(*r, complete);
    }
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return Live(id) != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    TweenRecord* r = Live(id);
    // Asks the root's flag, not the tween's own, because a nested tween advances only with the
    // sequence that runs it.
    return r && !TweenManager::Current().Root(*r).paused;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    const TweenRecord* r = Live(id);
    if (!r) {
        return 0;
    }
    const double elapsed = ElapsedAfterDelay(*r);
    // Without a positive, finite duration there are no loops to take off, and 0 times infinity
    // below would give NaN.
    if (includeLoops || r->duration <= 0 || !std::isfinite(r->duration)) {
        return static_cast<float>(elapsed);
    }
    // With a delay of 1 s and a duration of 2 s, position 6 means 5 s elapsed, 2 loops done and 1
    // s into the current one. Exactly at a loop's end this reads 0.
    return static_cast<float>(elapsed - CompletedLoops() * r->duration);
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    const TweenRecord* r = Live(id);
    if (!r || r->duration <= 0 || !std::isfinite(r->duration)) {
        return 0;
    }
    // Rounding down leaves the loop in progress out; the cap below keeps time past the end from
    // counting as extra loops.
    const int loops = static_cast<int>(std::floor(ElapsedAfterDelay(*r) / r->duration));
    return r->loops < 0 ? loops : std::min(loops, r->loops);
}

// The template bodies are in this .cpp, so each handle type has to be instantiated here or its
// callers will not link. A new handle type needs its own line.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace Engine
