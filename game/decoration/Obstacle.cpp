#include "game/decoration/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "game/decoration/Layers.h"
#include "game/decoration/LevelHost.h"
#include "game/decoration/RendererTint.h"

namespace Orvo {

void Obstacle::VisitFields(Engine::FieldVisitor& v) {
    v.Field("collider", collider);
    v.Field("meshRenderer", meshRenderer);
}

void Obstacle::Awake() {
    // The flash changes the colour, so each obstacle owns its material.
    if (const Engine::Material* own = RendererTint::OwnMaterial(meshRenderer.Get())) {
        color = own->GetColor();
    }
}

void Obstacle::OnTriggerEnter(Engine::Collider* other) {
    if (!other || other->GetGameObject()->GetLayer() != Layers::Pastry) {
        return;
    }
    if (LevelHost* gameplay = LevelHost::Current()) {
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
    tweener = RendererTint::ColorTween(renderer, HIT_COLOR, 0.15f).OnComplete([ref, back] {
        if (ref) {
            RendererTint::ColorTween(ref.Get(), back, 0.3f);
        }
    });
}

void Obstacle::OnDestroy() {
    tweener.Kill();
}

}  // namespace Orvo
