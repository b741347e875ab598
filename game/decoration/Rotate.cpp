/*
 * Adds `speed` times the smoothed frame time to the local Euler angles every frame, without
 * wrapping the sum here.
 */
#include "game/decoration/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Orvo {

void Rotate::VisitFields(Engine::FieldVisitor& v) {
    v.Field("speed", speed);
}

void Rotate::Update() {
    Engine::Transform* t = GetTransform();
    t->SetLocalEulerAngles(t->GetLocalEulerAngles() + speed * Engine::Time::smoothDeltaTime());
}

}  // namespace Orvo
