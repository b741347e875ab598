/*
 * Builds one sequence in Awake that alternates a pause with an eased turn to the next stop, and
 * repeats it until the object is destroyed. The fields are read only while it is built.
 */
#include "game/decoration/TikTokBehavior.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Orvo {

void TikTokBehavior::VisitFields(Engine::FieldVisitor& v) {
    v.Field("segmentCount", segmentCount);
    v.Field("duration", duration);
    v.Field("delay", delay);
    v.Field("ease", ease);
}

void TikTokBehavior::Awake() {
    Engine::Transform* t = GetTransform();
    tween = Engine::Tweens::NewSequence();
    // Four segments give stops at 90, 180, 270 and 360 degrees; the last looks the same as 0.
    const float step = segmentCount > 0 ? 360.0f / static_cast<float>(segmentCount) : 0.0f;
    for (int k = 1; k <= segmentCount; ++k) {
        tween.AppendInterval(delay).Append(
            Engine::TransformTweens::LocalRotate(t, {0, 0, step * static_cast<float>(k)}, duration,
                                                 Engine::RotateMode::FastBeyond360)
                .SetEase(ease));
    }
    tween.SetLoops(-1, Engine::LoopType::Restart);
}

void TikTokBehavior::OnDestroy() {
    // The endless loop has no end of its own, so it is stopped here.
    tween.Kill();
}

}  // namespace Orvo
