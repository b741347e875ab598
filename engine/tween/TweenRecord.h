#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

enum class TweenKind : uint8_t { Tweener, Sequence, Callback };

/// A tween, sequence or callback placed on a sequence's timeline at `start` seconds.
struct SequenceItem {
    uint32_t record = 0;
    double start = 0;
};

/// One pooled tween, sequence or callback (TweenManager's storage; reached through handles).
/// Times are seconds; `position` runs from 0 to FullDuration(), the delay included.
struct TweenRecord {
    static constexpr uint32_t NO_PARENT = std::numeric_limits<uint32_t>::max();

    uint32_t generation = 1;
    bool inUse = false;
    TweenKind kind = TweenKind::Tweener;
    bool killed = false;
    bool started = false;  // start values captured and OnStart run
    bool completed = false;
    bool completing = false;  // inside Complete: its callbacks must not complete it again
    bool paused = false;
    bool realtime = false;
    bool relative = false;
    uint32_t parent = NO_PARENT;
    ObjectId target;

    double delay = 0;
    double duration = 0;  // one loop; a sequence's timeline length
    int loops = 1;        // -1: for ever
    LoopType loopType = LoopType::Restart;
    double position = 0;

    Ease ease = Ease::OutQuad;
    EaseFunction customEase;

    TweenValue value;
    std::vector<SequenceItem> items;  // sorted by start
    double lastPlaced = 0;            // where Join places the next tween

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool IsNested() const { return parent != NO_PARENT; }
    /// Delay plus every loop; infinite when looping for ever.
    double FullDuration() const {
        if (duration <= 0) {
            return delay;
        }
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }
    float Evaluate(float t) const { return customEase ? customEase(t) : EvaluateEase(ease, t); }
    /// Back to the state of a fresh record with the next generation; keeps list and string
    /// capacity for the next tween in this slot.
    void Recycle();
};

}  // namespace Engine
