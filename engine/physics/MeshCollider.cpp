#include "engine/physics/MeshCollider.h"

#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

// Every mesh handed over gets a number of its own, so the physics world sees the change; a
// program reset keeps counting, as a collider from before it may still be compared.
uint64_t NextRevision() {
    static Global<SerialCounter> revisions;
    return revisions->Take();
}

}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> newPositions, std::vector<int> newIndices) {
    positions = std::move(newPositions);
    indices = std::move(newIndices);
    revision = NextRevision();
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
