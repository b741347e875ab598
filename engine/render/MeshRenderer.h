#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

/// Draws the mesh of the MeshFilter on the same object, sub-mesh i with material i (the last
/// material serves any sub-meshes beyond the list). Copies share the materials.
class MeshRenderer final : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;
    /// Light cameras (those with a replacement shader) draw only renderers that cast shadows.
    bool castShadows = true;
    /// Shadow-receiving shaders darken this renderer only when set.
    bool receiveShadows = true;

    void VisitFields(FieldVisitor& v) override;

    /// The first material, nullptr when there is none.
    const std::shared_ptr<Material>& GetMaterial() const;
    /// Makes `value` the only material.
    void SetMaterial(std::shared_ptr<Material> value);
};

}  // namespace Engine
