/*
 * Moves its object to Destination in local space, repeating for ever from Awake with the chosen
 * ease and loop type.
 */
#include "game/decoration/PatrolBehavior.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Orvo {

void PatrolBehavior::VisitFields(Engine::FieldVisitor& v) {
    v.Field("Destination", Destination);
    v.Field("duration", duration);
    v.Field("ease", ease);
    v.Field("loopType", loopType);
}

void PatrolBehavior::Awake() {
    Engine::Transform* t = GetTransform();
    // Keeps the object's own depth, so only x and y of Destination count; it must be set before
    // the tween is made.
    Destination.z = t->localPosition.z;
    Loop(Engine::TransformTweens::LocalMove(t, Destination, duration));
}

}  // namespace Orvo
