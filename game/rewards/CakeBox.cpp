/*
 * Dresses the three renderers of a box, lid, strap and body, in one of two looks: a copy of the
 * upgrade material, or three tinted copies of a plain one. Init picks the look, and both paths
 * take the renderers from the box's children by position, so the order of the children decides
 * which part gets which colour. A box short of renderers or without the material it needs keeps
 * its present look.
 */
#include "game/rewards/CakeBox.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ResourceFields.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/tools/PastryBag.h"

namespace Orvo {

namespace {

/// The lid, strap and body renderers, or an empty list (with one log line) when the box has
/// fewer than three.
std::vector<Engine::MeshRenderer*> Parts(const Engine::GameObject& box) {
    std::vector<Engine::MeshRenderer*> renderers;
    box.GetComponentsInChildren(renderers, true);
    // BODY is the highest index used below, so two renderers fail here and three pass. Clearing
    // the list lets callers test empty() instead of checking each index.
    if (renderers.size() <= CakeBox::BODY) {
        Engine::Log::Error("BOX: {}: needs a lid, a strap and a body renderer, has {}",
                           box.GetName(), renderers.size());
        renderers.clear();
    }
    return renderers;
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
    // Three colours need three materials. Tinting `plain` itself would recolour whatever else uses
    // it.
    const auto tinted = [&plain](const Engine::Color& c) {
        auto m = std::make_shared<Engine::Material>(*plain);
        m->SetColor(c);
        return m;
    };
    parts[STRAP]->SetMaterial(tinted(strapColor));
    parts[LID]->SetMaterial(tinted(capColor));
    parts[BODY]->SetMaterial(tinted(color));
}

}  // namespace Orvo
