/*
 * Resets a pooled record when its tween is released, so that the next tween in the slot inherits
 * no settings, callbacks or items.
 */
#include "engine/tween/TweenRecord.h"

namespace Engine {

void TweenRecord::Recycle() {
    // Makes ids handed out earlier stale; on overflow the count skips 0.
    ++generation;
    if (generation == 0) {
        generation = 1;
    }
    inUse = false;
    kind = TweenKind::Tweener;
    killed = started = completed = completing = paused = realtime = relative = false;
    parent = NO_PARENT;
    target = {};
    delay = duration = position = lastPlaced = 0;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    customEase = nullptr;
    value.Reset();
    // Keep these equal to the header's defaults: Create sets only `inUse`, `kind` and `ease` on a
    // reused slot.
    items.clear();
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

}  // namespace Engine
