#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

/// Handle of a sequence: tweens, intervals and callbacks placed on one timeline. Build it
/// before its first frame; the tweens placed in it are then run by it alone.
class Sequence final : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    /// Places a tween at the end of the timeline.
    Sequence& Append(Tween tween);
    /// Places a tween at the start of the one appended (or inserted) last.
    Sequence& Join(Tween tween);
    /// Places a tween at `time` seconds.
    Sequence& Insert(float time, Tween tween);
    /// Places a tween at the start, moving everything else back by its length.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    /// Calls `callback` when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` when the timeline reaches `time`.
    Sequence& InsertCallback(float time, std::function<void()> callback);

    operator Tween() const { return Tween(id); }
};

}  // namespace Engine
