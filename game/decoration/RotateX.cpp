/*
 * Keeps its own angle and overwrites the whole local rotation with it, so y and z are held at 0.
 */
#include "game/decoration/RotateX.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Orvo {

void RotateX::VisitFields(Engine::FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("angle", angle);
}

void RotateX::Update() {
    angle += Engine::Time::smoothDeltaTime() * speed;
    // Taking off a full turn leaves the orientation unchanged: 365 becomes 5.
    if (angle > 360) {
        angle -= 360;
    }
    GetTransform()->SetLocalEulerAngles({angle, 0, 0});
}

}  // namespace Orvo
