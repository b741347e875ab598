#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Holds the mesh that the MeshRenderer on the same object draws. Copies share the mesh.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    void VisitFields(FieldVisitor& v) override;

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
};

}  // namespace Engine
