/*
 * Gives a cake box its plain or upgraded materials and runs the sequence that packs a finished
 * cake into it. Animate builds the whole sequence up front and makes the pencil at once; the
 * sequence's completion then hides the cake, switches the gameplay controller to decorating and
 * begins the face with that pencil. Since the steps run later, their callbacks hold Refs and test
 * them before use.
 */
#include "game/gameplay/CakeBox.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ResourceFields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/gameplay/Gameplay.h"
#include "game/tools/PastryBag.h"

namespace Orvo {

namespace {

/// The lid, strap and body renderers, or an empty list (with one log line) when the box has
/// fewer than three.
std::vector<Engine::MeshRenderer*> Parts(const Engine::GameObject& box) {
    std::vector<Engine::MeshRenderer*> renderers;
    box.GetComponentsInChildren(renderers, true);
    // BODY is the highest index used, so a box with two renderers is refused (2 <= 2) and one with
    // three passes. The emptied list is the callers' sign to leave the materials as they are.
    if (renderers.size() <= CakeBox::BODY) {
        Engine::Log::Error("BOX: {}: needs a lid, a strap and a body renderer, has {}",
                           box.GetName(), renderers.size());
        renderers.clear();
    }
    return renderers;
}

/// Moves the gameplay camera to `position`, looking at the point one unit above the table.
void MoveCamera(const glm::vec3& position) {
    Gameplay* gameplay = Gameplay::Instance();
    // With no live controller or no camera rig the packing simply runs without camera moves.
    if (CameraController* rig = gameplay ? gameplay->GetCameraController() : nullptr) {
        rig->Move(position, {0, 1, 0}, CakeBox::STEP_TIME);
    }
}

}  // namespace

void CakeBox::VisitFields(Engine::FieldVisitor& v) {
    v.Field("strapColor", strapColor);
    v.Field("capColor", capColor);
    v.Field("color", color);
    Engine::VisitResourceField(v, "upgrade", upgrade);
    v.Field("cap", cap);
    v.Field("surface", surface);
}

void CakeBox::Init(bool upgraded) {
    if (upgraded) {
        Upgrade();
    } else {
        Downgrade(AssetManager::Instance()->BoxMaterial());
    }
}

void CakeBox::Upgrade() {
    const std::vector<Engine::MeshRenderer*> parts = Parts(*GetGameObject());
    if (parts.empty() || !upgrade) {
        return;
    }
    // The three parts share this one copy, so the loaded `upgrade` material stays untouched and a
    // later change to the copy would show on the body, strap and lid together.
    const auto copy = std::make_shared<Engine::Material>(*upgrade);
    for (size_t part : {BODY, STRAP, LID}) {
        parts[part]->SetMaterial(copy);
    }
}

void CakeBox::Downgrade(const std::shared_ptr<Engine::Material>& plain) {
    const std::vector<Engine::MeshRenderer*> parts = Parts(*GetGameObject());
    if (parts.empty() || !plain) {
        return;
    }
    // Each part needs a copy of its own here: with a shared one, the last colour set would tint
    // all three parts.
    const auto tinted = [&plain](const Engine::Color& c) {
        auto m = std::make_shared<Engine::Material>(*plain);
        m->SetColor(c);
        return m;
    };
    parts[STRAP]->SetMaterial(tinted(strapColor));
    parts[LID]->SetMaterial(tinted(capColor));
    parts[BODY]->SetMaterial(tinted(color));
}

void CakeBox::Animate(Cake* cake) {
    using Engine::TransformTweens;
    // Both the cake and the lid are needed for the packing steps. If either is missing, the error
    // is logged and the else branch below still leads to decorating, so the player isn't left
    // stuck on this step.
    Engine::Transform* lid = cap.Get();
    if (!cake || !lid) {
        Engine::Log::Error("BOX: {}: no cake or no lid to pack; the box is decorated at once",
                           GetGameObject()->GetName());
    }
    Engine::Ref<CakeBox> self(this);
    Engine::Ref<Cake> packed(cake);
    Engine::Sequence packing = Engine::Tweens::NewSequence();
    if (cake && lid) {
        Engine::Transform* cakeTransform = cake->GetTransform();
        // The lid starts 7 units up and comes back to its local origin as the last of four steps,
        // 4 * 0.5 = 2 seconds after the start.
        lid->localPosition = {0, 7, 0};
        MoveCamera({0, 9.5f, -7.5f});
        packing
            .Append(TransformTweens::LocalMove(cakeTransform, {0, 10, 0}, STEP_TIME)
                        .OnComplete([packed] {
                            if (!packed) {
                                return;
                            }
                            if (Engine::MeshRenderer* disk = packed->Disk()) {
                                disk->GetGameObject()->SetActive(false);
                            }
                            // The level has turned the cake through its parent; the turn is undone
                            // while the cake is up, so the drops that follow happen in an
                            // unrotated frame.
                            if (Engine::Transform* parent = packed->GetTransform()->GetParent()) {
                                parent->localRotation = glm::quat(1, 0, 0, 0);
                            }
                        }))
            .Append(TransformTweens::LocalMove(GetTransform(), {0, 0, 0}, STEP_TIME))
            .Append(TransformTweens::LocalMove(cakeTransform, {0, 0.5f, 0}, STEP_TIME))
            .Append(TransformTweens::LocalMove(lid, {0, 0, 0}, STEP_TIME).OnComplete([] {
                MoveCamera({0, 4.7f, -10.5f});
            }));
    } else {
        GetTransform()->localPosition = {0, 0, 0};
        // An empty interval gives the sequence something to finish, so the OnComplete below runs
        // on this path too.
        packing.AppendInterval(0);
    }
    // If the prefab or its PastryBag component is missing, Pencil stays empty and the completion
    // passes that empty Ref on to Begin.
    if (std::shared_ptr<Engine::Prefab> bag = Engine::Resources::LoadPrefab("PastryBag")) {
        Engine::GameObject* copy = Engine::Instantiate(*bag->Root(), GetGameObject());
        Pencil = copy->GetComponent<PastryBag>();
        if (PastryBag* pencil = Pencil.Get()) {
            pencil->Init("Pencil");
        }
    }
    packing.SetTarget(this).OnComplete([self, packed] {
        if (!self) {
            return;
        }
        if (packed) {
            packed->GetGameObject()->SetActive(false);
        }
        // DecorateBox comes before the face begins, so the brush material is already set when
        // drawing starts. Both run in this one callback, so no frame of the box state falls
        // between them.
        if (Gameplay* gameplay = Gameplay::Instance()) {
            gameplay->DecorateBox();
        }
        if (CakeSurface* face = self->surface.Get()) {
            face->Init(false, true);
            face->Begin(self->Pencil, nullptr);
        }
    });
}

}  // namespace Orvo
