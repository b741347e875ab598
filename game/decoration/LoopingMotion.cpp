/*
 * Keeps one endlessly repeating tween and kills it when the component goes.
 */
#include "game/decoration/LoopingMotion.h"

namespace Orvo {

void LoopingMotion::OnDestroy() {
    tween.Kill();
}

void LoopingMotion::Loop(Engine::Tween motion) {
    tween = motion.SetEase(ease).SetLoops(-1, loopType);
}

}  // namespace Orvo
