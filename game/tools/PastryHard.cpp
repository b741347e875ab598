/*
 * Lets a one-body bag drop by enabling its colliders and freeing the body, and brings it home by
 * making that body kinematic and tweening it to its parent's origin.
 */
#include "game/tools/PastryHard.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"

namespace Orvo {
namespace {

constexpr float HOME_DURATION = 0.3f;

}  // namespace

void PastryHard::VisitFields(Engine::FieldVisitor& v) {
    PastrySkin::VisitFields(v);
    v.Field("rigidbody", rigidbody);
}

void PastryHard::Fall() {
    std::vector<Engine::Collider*> colliders;
    GetGameObject()->GetComponentsInChildren(colliders, true);
    for (Engine::Collider* c : colliders) {
        c->SetEnabled(true);
    }
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        body->isKinematic = false;
    }
}

void PastryHard::Begin() {
    std::vector<Engine::SphereCollider*> spheres;
    GetGameObject()->GetComponentsInChildren(spheres, true);
    // Only sphere colliders go off here; colliders of other kinds that Fall switched on stay on.
    for (Engine::SphereCollider* c : spheres) {
        c->SetEnabled(false);
    }
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) {
        return;
    }
    // The body turns kinematic before the tweens start, otherwise gravity and contacts would pull
    // against them.
    body->isKinematic = true;
    Engine::Transform* t = body->GetTransform();
    Engine::TransformTweens::LocalMove(t, glm::vec3(0.0f), HOME_DURATION);
    Engine::TransformTweens::LocalRotate(t, glm::quat(1, 0, 0, 0), HOME_DURATION);
}

Engine::Rigidbody* PastryHard::GetRigidbody() const {
    return rigidbody.Get();
}

}  // namespace Orvo
