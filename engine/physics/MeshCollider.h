#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// A triangle mesh. It never moves with a dynamic body: on or below one it follows its
/// Transform like a static collider.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;

    /// Replaces the triangles; indices come in threes into `positions`.
    void SetMesh(std::vector<glm::vec3> positions, std::vector<int> indices);
    const std::vector<glm::vec3>& GetPositions() const { return positions; }
    const std::vector<int>& GetIndices() const { return indices; }

    ColliderShape GetShape() const override;
    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<glm::vec3> positions;
    std::vector<int> indices;
    uint64_t revision = 0;
};

}  // namespace Engine
