/*
 * Steps the drawing of the cake box's face once per frame and, in the very frame whose step
 * finishes it, starts the closing moves and the upgrade offer. The state stays current after that,
 * so the Finished test before the step is what keeps the ending from starting again each frame.
 */
#include "game/gameplay/BoxState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/decoration/CakeSurface.h"
#include "game/gameplay/CakeBox.h"
#include "game/gameplay/Gameplay.h"
#include "game/tools/PastryBag.h"

namespace Orvo {

namespace {

using Engine::Ease;
using Engine::RotateMode;
using Engine::TransformTweens;

/// A quarter turn into view, then an endless sway either side.
void Sway(Engine::Transform* box) {
    TransformTweens::LocalRotate(box, {0, 10, 0}, 1.5f, RotateMode::FastBeyond360)
        .SetEase(Ease::InOutCubic)
        .OnComplete([box = Engine::Ref<Engine::Transform>(box)] {
            // The box can be destroyed during the first 1.5 seconds, so the Ref is tested before
            // the endless sway starts.
            if (box) {
                TransformTweens::LocalRotate(box.Get(), {0, -10, 0}, 3, RotateMode::FastBeyond360)
                    .SetEase(Ease::InOutCubic)
                    .SetLoops(-1, Engine::LoopType::Yoyo)
                    .SetDelay(0.3f);
            }
        });
}

}  // namespace

void BoxState::Execute() {
    Gameplay* gameplay = Gameplay::Instance();
    CakeBox* box = gameplay ? gameplay->GetCakeBox() : nullptr;
    CakeSurface* surface = box ? box->surface.Get() : nullptr;
    if (!surface || surface->Finished()) {
        return;
    }
    surface->DoFrame();
    if (!surface->Finished()) {
        return;
    }
    Sway(box->GetTransform());
    if (PastryBag* pencil = box->Pencil.Get()) {
        // Once out of the box's hierarchy, the pencil no longer swings with the sway.
        pencil->GetTransform()->SetParent(gameplay->GetTransform(), true);
        TransformTweens::LocalMove(pencil->GetTransform(), {0, 7, 0}, 0.5f);
    }
    gameplay->ShowBoxUpgradeOption();
}

}  // namespace Orvo
