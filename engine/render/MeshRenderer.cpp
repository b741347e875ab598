/*
 * Exposes the material list to field visitors as names and gives simple access to its first entry.
 */
#include "engine/render/MeshRenderer.h"

#include <string>

#include "engine/core/Resources.h"

namespace Engine {

void MeshRenderer::VisitFields(FieldVisitor& v) {
    std::vector<std::string> paths;
    for (const auto& m : materials) {
        paths.push_back(m ? m->name : std::string());
    }
    const std::vector<std::string> before = paths;
    v.Field("materials", paths);
    // Reloads only when the visitor altered the names, so a visitor that merely reads leaves the
    // current material objects in place. Null entries travel as empty strings and keep their slot.
    if (paths != before) {
        materials.clear();
        for (const std::string& p : paths) {
            materials.push_back(p.empty() ? nullptr : Resources::Load<Material>(p));
        }
    }
    v.Field("castShadows", castShadows);
    v.Field("receiveShadows", receiveShadows);
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() const {
    // The getter returns a reference, so the null it hands out must outlive the call.
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

// Taking the pointer by value keeps it valid through the clear, even when the caller passes
// GetMaterial()'s result.
void MeshRenderer::SetMaterial(std::shared_ptr<Material> value) {
    materials.clear();
    materials.push_back(std::move(value));
}

}  // namespace Engine
