/*
 * Puts the object at its start angle about z, then hands a tween to `to` over to Loop, keeping the
 * x and y angles found at Awake.
 */
#include "game/decoration/RotateBehavior.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Orvo {

void RotateBehavior::VisitFields(Engine::FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("loopType", loopType);
    v.Field("ease", ease);
}

void RotateBehavior::Awake() {
    Engine::Transform* t = GetTransform();
    const glm::vec3 e = t->GetLocalEulerAngles();
    // Set before the tween is made, so that the turn begins at `from`.
    t->SetLocalEulerAngles({e.x, e.y, from});
    Loop(Engine::TransformTweens::LocalRotate(t, {e.x, e.y, to}, duration,
                                              Engine::RotateMode::FastBeyond360));
}

}  // namespace Orvo
