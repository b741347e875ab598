/*
 * Runs the idle wiggle as one endless tween sequence, held in a single handle that StartIdle
 * replaces and StopIdle clears, and finds the skin's brush material on request.
 */
#include "game/tools/PastrySkin.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/tools/BrushMaterial.h"

namespace Orvo {
namespace {

constexpr float WIGGLE_REST = 3.0f;
constexpr float WIGGLE_DURATION = 0.2f;
constexpr float WIGGLE_STRENGTH = 15.0f;
constexpr float WIGGLE_VIBRATO = 10.0f;
constexpr float WIGGLE_RANDOMNESS = 45.0f;

}  // namespace

void PastrySkin::VisitFields(Engine::FieldVisitor& v) {
    v.Field("renderers", renderers);
}

void PastrySkin::OnDestroy() {
    StopIdle();
}

void PastrySkin::StartIdle() {
    StopIdle();  // an endless sequence left running would wiggle twice as often
    idleAnim = Engine::Tweens::NewSequence();
    // The rest comes first, so a cycle is 3 s still plus 0.2 s of shaking, 3.2 s in all, and the
    // bag never shakes right at the start.
    idleAnim.AppendInterval(WIGGLE_REST)
        .Append(Engine::TransformTweens::ShakeRotation(GetTransform(), WIGGLE_DURATION,
                                                       glm::vec3(WIGGLE_STRENGTH), WIGGLE_VIBRATO,
                                                       WIGGLE_RANDOMNESS, false))
        .SetLoops(-1)
        .SetTarget(GetGameObject());
}

void PastrySkin::StopIdle() {
    idleAnim.Kill();
    // The emptied handle no longer refers to the killed sequence.
    idleAnim = {};
}

BrushMaterial* PastrySkin::GetBrushMaterial() const {
    return GetGameObject()->GetComponentInChildren<BrushMaterial>(true);
}

}  // namespace Orvo
