/*
 * Holds a chain of bodies by rewriting its first bone's local pose on each update until Fall hands
 * the chain to gravity; Begin stops the bodies and lays them straight again.
 */
#include "game/tools/PastrySoft.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Orvo {
namespace {

// The bodies found are handed back in `bodies`, so Begin can pose them without a second search.
void StopBodies(Engine::GameObject* root, bool gravity, std::vector<Engine::Rigidbody*>& bodies) {
    root->GetComponentsInChildren(bodies, true);
    for (Engine::Rigidbody* body : bodies) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->useGravity = gravity;
    }
}

}  // namespace

void PastrySoft::VisitFields(Engine::FieldVisitor& v) {
    PastrySkin::VisitFields(v);
    v.Field("rootBone", rootBone);
}

void PastrySoft::Update() {
    Engine::Transform* root = rootBone.Get();
    // After a fall the pose is left alone, or the first bone would stay pinned while the rest
    // collapsed.
    if (finished || !root) {
        return;
    }
    root->localPosition = ROOT_POSITION;
    root->localRotation = Engine::EulerToQuat(ROOT_EULER);
}

void PastrySoft::Fall() {
    if (finished) {
        return;
    }
    finished = true;
    std::vector<Engine::Rigidbody*> bodies;
    StopBodies(GetGameObject(), true, bodies);
}

void PastrySoft::Begin() {
    if (!finished) {
        return;
    }
    std::vector<Engine::Rigidbody*> bodies;
    StopBodies(GetGameObject(), false, bodies);
    for (size_t i = 0; i < bodies.size(); ++i) {
        Engine::Transform* t = bodies[i]->GetTransform();
        // Index 0 is taken for the first bone, so the search must return that body before the
        // others.
        t->localPosition = i == 0 ? ROOT_POSITION : BONE_POSITION;
        t->localRotation = i == 0 ? Engine::EulerToQuat(ROOT_EULER) : glm::quat(1, 0, 0, 0);
    }
}

Engine::Transform* PastrySoft::GetRootBone() const {
    return rootBone.Get();
}

}  // namespace Orvo
