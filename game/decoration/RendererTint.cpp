/*
 * Gives a renderer a material of its own and fades its colour. ColorTween writes to whatever
 * material the renderer holds at that moment, so OwnMaterial has to run first if a shared material
 * must keep its colour.
 */
#include "game/decoration/RendererTint.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Orvo {

Engine::Material* RendererTint::OwnMaterial(Engine::MeshRenderer* renderer) {
    if (!renderer || !renderer->GetMaterial()) {
        return nullptr;
    }
    // Each call copies again, so a pointer from an earlier call is no longer the renderer's
    // material.
    renderer->SetMaterial(std::make_shared<Engine::Material>(*renderer->GetMaterial()));
    return renderer->GetMaterial().get();
}

Engine::Tween RendererTint::ColorTween(Engine::MeshRenderer* renderer, const Engine::Color& end,
                                       float duration) {
    // The lambdas outlive this call, so they check a Ref at each step.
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

}  // namespace Orvo
