#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

namespace Engine {

/// Runs the tweens of one run: a pool of tween records, stepped once per frame.
///
/// Step (FramePhase::Tweens) advances every playing tween in creation order by
/// Time::deltaTime (Time::unscaledDeltaTime for real-time tweens); tweens created during the
/// step start in the next frame. A tween ends when it completes, is killed, or its target
/// object is destroyed (then silently: no callbacks). Records of ended tweens go back to the
/// pool at the end of the step; handles to them read as inactive from the moment they end.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The manager of this run (the most recently constructed one still alive).
    static TweenManager& Current();
    static bool HasCurrent();

    /// Advances every playing tween by one frame.
    void Step();

    /// The ease of tweens that do not name one (project-wide; OutQuad unless changed).
    void SetDefaultEase(Ease ease) { defaultEase = ease; }
    Ease GetDefaultEase() const { return defaultEase; }
    /// Seeds the directions of later shakes (runs are reproducible from the same seed).
    void SetRandomSeed(uint32_t seed) { randomState = seed; }

    /// Kills the tweens tied to `target`; returns how many.
    int Kill(ObjectId target, bool complete = false);
    int Kill(const Object* target, bool complete = false);
    /// Kills every tween; returns how many.
    int KillAll(bool complete = false);
    /// Tweens that are running or waiting, sequences counted once (tests, leak checks).
    size_t ActiveCount() const;

    // Used by the handles and the tween builders.
    /// A fresh record of the given kind with default settings.
    TweenId Create(TweenKind kind);
    /// The live record behind an id, or nullptr once the tween ended.
    TweenRecord* Find(TweenId id);
    const TweenRecord* Find(TweenId id) const;
    /// The outermost sequence holding `record` (itself when it is not in one).
    TweenRecord& Root(TweenRecord& record);
    /// Ends a tween, completing it first when asked; OnKill runs either way.
    void Kill(TweenRecord& record, bool complete);
    /// Jumps to the end, runs the completion and ends the tween.
    void Complete(TweenRecord& record);
    /// Goes back to the start (before the delay) and plays.
    void Restart(TweenRecord& record);
    /// A seed for the next shake.
    uint32_t NextSeed();

private:
    void Goto(TweenRecord& r, double position, int outerCycles);
    void Render(TweenRecord& r, double elapsed, double previousElapsed, int outerCycles);
    void RenderSequence(TweenRecord& seq, double elapsed, double previousElapsed, int outerCycles);
    void MoveChildren(TweenRecord& seq, double to, bool forward, int cycles);
    bool Fire(TweenRecord& r, const std::function<void()>& callback);
    bool IsTargetGone(const TweenRecord& r) const;
    void MarkKilled(TweenRecord& r);
    void Release(uint32_t index);
    void Sweep();

    std::vector<std::unique_ptr<TweenRecord>> pool;  // stable records: callbacks may add more
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> active;  // top-level records in creation order
    Ease defaultEase = Ease::OutQuad;
    uint32_t randomState = 0x2545F491u;
    TweenManager* previous = nullptr;
};

}  // namespace Engine
