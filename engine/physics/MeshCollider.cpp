#include "engine/physics/MeshCollider.h"

#include <atomic>

namespace Engine {
namespace {

// Every mesh handed over gets a number of its own, so the physics world sees the change.
std::atomic<uint64_t> nextRevision{1};

}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> newPositions, std::vector<int> newIndices) {
    positions = std::move(newPositions);
    indices = std::move(newIndices);
    revision = nextRevision++;
}

ColliderShape MeshCollider::GetShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.meshRevision = revision;
    return s;
}

void MeshCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("positions", positions);
    v.Field("indices", indices);
}

}  // namespace Engine
