#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace Orvo {

/// The base of the motion components that repeat one tween for ever: its duration, ease and
/// loop type, and the tween, stopped without completing when the component goes. Each kind
/// declares the shared fields in its own order among its own.
class LoopingMotion : public Engine::Component {
public:
    float duration = 2;
    Engine::Ease ease;
    Engine::LoopType loopType;

    void OnDestroy() override;

protected:
    LoopingMotion(Engine::Ease ease, Engine::LoopType loopType) : ease(ease), loopType(loopType) {}

    /// Plays `motion` with this ease, repeating for ever with this loop type.
    void Loop(Engine::Tween motion);

private:
    Engine::Tween tween;
};

}  // namespace Orvo
