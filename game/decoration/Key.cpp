/*
 * Handles the pick-up of a key: a trigger contact with the bag leads to Collect, which raises the
 * level's key count at once and sends the key flying to the counter. The slot lights and the
 * statistics count only when the flight ends, one second later, in a callback that looks up the
 * key and the host again.
 */
#include "game/decoration/Key.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/Statistics.h"
#include "game/decoration/KeyGroup.h"
#include "game/decoration/Layers.h"
#include "game/decoration/LevelHost.h"
#include "game/decoration/TriggerAnimator.h"
#include "game/frame/Utils.h"

namespace Orvo {

void Key::VisitFields(Engine::FieldVisitor& v) {
    v.Field("animator", animator);
    v.Field("effect", effect);
}

void Key::OnTriggerEnter(Engine::Collider* other) {
    if (!other || other->GetGameObject()->GetLayer() != Layers::Pastry || collected) {
        return;
    }
    LevelHost* gameplay = LevelHost::Current();
    if (!gameplay || !gameplay->IsBagDrawing()) {
        return;  // a bag on its way to the next path leaves the key lying
    }
    // Set before Collect, which does not check it, so that a second contact during the flight
    // cannot count the key twice.
    collected = true;
    Collect();
}

void Key::Collect() {
    LevelHost* gameplay = LevelHost::Current();
    if (!gameplay) {
        return;
    }
    Utils::Instance()->VibrateMedium();
    KeyGroup* group = gameplay->GetKeyGroup();
    if (group) {
        group->GetGameObject()->SetActive(true);
    }
    if (Engine::GameObject* fx = effect.Get()) {
        fx->SetActive(true);
        std::vector<Engine::ParticleSystem*> systems;
        fx->GetComponentsInChildren(systems, true);
        for (Engine::ParticleSystem* system : systems) {
            system->Play();
        }
    }
    if (TriggerAnimator* anim = animator.Get()) {
        anim->SetTrigger("collect");
    }
    // Must be read before the count is raised, because the slot follows from it: with 1 key held
    // the key flies to slot 1, but after the raise KeyTarget would give slot 2.
    const glm::vec3 target = group ? group->KeyTarget() : GetTransform()->GetPosition();
    gameplay->SetKeyAmount(gameplay->KeyAmount() + 1);
    Engine::Ref<Key> self(this);
    Engine::TransformTweens::Move(GetTransform(), {target.x, target.y - 1, target.z}, 0.5f)
        .SetDelay(0.5f)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            // Here the raised count is wanted: with 2 now held, UpdateKey lights slot 1.
            if (LevelHost* g = LevelHost::Current(); g && g->GetKeyGroup()) {
                g->GetKeyGroup()->UpdateKey(true);
            }
            if (TriggerAnimator* anim = self->animator.Get()) {
                anim->SetEnabled(false);
                Engine::TransformTweens::Scale(anim->GetTransform(), 0.0f, 0.3f);
            }
            Statistics::Instance()->CountKey();
        });
}

}  // namespace Orvo
