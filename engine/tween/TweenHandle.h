#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// Pool slot and generation of a tween; the null id has generation 0.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

/// What a tween does at the end of each loop. Values are stored in prefabs.
enum class LoopType : uint8_t {
    Restart = 0,      // jump back to the start
    Yoyo = 1,         // play backwards, ease included
    Incremental = 2,  // carry on from the end by the same change
};

/// The controls shared by Tween and Sequence handles. A handle is a small copyable value; it
/// reads as inactive once its tween completed or was killed, and then every call is ignored.
/// A tween placed in a sequence is run by that sequence: its own controls log a warning.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId tweenId) : id(tweenId) {}

    /// The pool slot and generation this handle names.
    TweenId Id() const { return id; }

    // Settings; give them before the tween's first frame.
    /// Sets a named ease (the default is the manager's; Linear for sequences and shakes).
    Self& SetEase(Ease ease);
    /// Sets a custom ease curve.
    Self& SetEase(EaseFunction curve);
    /// Waits this long before the first loop (not before later ones).
    Self& SetDelay(float seconds);
    /// Plays `loops` times (-1: for ever), ending each loop as `type` says.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on real time, ignoring the time scale.
    Self& SetUpdate(bool realtime);
    /// Makes the end value an offset from the start value.
    Self& SetRelative(bool relative = true);
    /// Turns the tween around: it starts at the given value, shown at once, and ends at the
    /// current one (`relative`: the given value is an offset from the current one).
    Self& From(bool relative = false);
    /// Ties the tween to an object: killed silently once it is destroyed, and found by
    /// TweenManager::Kill(target).
    Self& SetTarget(ObjectId target);
    /// Ties the tween to an object (nullptr unties it).
    Self& SetTarget(const Object* target);

    // Callbacks; completion runs after the final value is set.
    /// Runs once, when the delay is over and the start values are read.
    Self& OnStart(std::function<void()> callback);
    /// Runs after every frame's new value is set.
    Self& OnUpdate(std::function<void()> callback);
    /// Runs when the last loop ends (each time, inside a looping sequence).
    Self& OnComplete(std::function<void()> callback);
    /// Runs when the tween ends for any reason but a destroyed target.
    Self& OnKill(std::function<void()> callback);

    // Controls.
    /// Holds the tween where it is.
    void Pause();
    /// Resumes a paused tween.
    void Play();
    /// Pauses a playing tween, plays a paused one.
    void TogglePause();
    /// Goes back to the start (before the delay) and plays.
    void Restart();
    /// Jumps to the end (of the current loop when looping for ever), completes and ends.
    void Complete();
    /// Ends the tween where it is; its OnComplete runs only when `complete` is set.
    void Kill(bool complete = false);

    /// True until the tween completed or was killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Seconds played after the delay, all loops or only the current one.
    float Elapsed(bool includeLoops = true) const;
    /// Loops played to their end.
    int CompletedLoops() const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.id == b.id; }

protected:
    Self& This() { return static_cast<Self&>(*this); }

    TweenId id;
};

}  // namespace Engine
