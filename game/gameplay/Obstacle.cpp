#include "game/gameplay/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/Layers.h"

namespace Orvo {

namespace {

/// A colour tween of the renderer's first material, tied to the renderer.
Engine::Tween TweenColor(Engine::MeshRenderer* renderer, const Engine::Color& end, float duration) {
    Engine::Ref<Engine::MeshRenderer> ref(renderer);
    return Engine::Tweens::To(
               [ref] {
                   return ref && ref->GetMaterial() ? ref->GetMaterial()->GetColor()
                                                    : Engine::Color();
               },
               [ref](Engine::Color c) {
                   if (ref && ref->GetMaterial()) {
                       ref->GetMaterial()->SetColor(c);
                   }
               },
               end, duration)
        .SetTarget(renderer);
}

}  // namespace

void Obstacle::VisitFields(Engine::FieldVisitor& v) {
    v.Field("collider", collider);
    v.Field("meshRenderer", meshRenderer);
}

void Obstacle::Awake() {
    if (Engine::MeshRenderer* renderer = meshRenderer.Get(); renderer && renderer->GetMaterial()) {
        // The flash changes the colour, so each obstacle owns its material.
        renderer->SetMaterial(std::make_shared<Engine::Material>(*renderer->GetMaterial()));
        color = renderer->GetMaterial()->GetColor();
    }
}

void Obstacle::OnTriggerEnter(Engine::Collider* other) {
    if (!other || other->GetGameObject()->GetLayer() != Layers::Pastry) {
        return;
    }
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->Obstacle(this);
    }
}

void Obstacle::Hit() {
    tweener.Kill();
    Engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer || !renderer->GetMaterial()) {
        return;
    }
    // A return of an earlier flash may still run; it must not fight the new one.
    Engine::TweenManager::Current().Kill(renderer);
    const Engine::Color back = color;
    Engine::Ref<Engine::MeshRenderer> ref(renderer);
    tweener = TweenColor(renderer, HIT_COLOR, 0.15f).OnComplete([ref, back] {
        if (ref) {
            TweenColor(ref.Get(), back, 0.3f);
        }
    });
}

void Obstacle::OnDestroy() {
    tweener.Kill();
}

}  // namespace Orvo
