#pragma once

#include <btBulletCollisionCommon.h>

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// The Bullet shape of one collider at one scale, with the triangle data a mesh shape points
/// into. Physics-internal.
class BulletShape {
public:
    /// Builds the shape; false (and one warning line) when the collider has nothing to collide.
    bool Build(const Collider& collider, const ColliderShape& shape, const glm::vec3& scale);
    btCollisionShape* Get() const { return shape.get(); }

private:
    bool BuildTriangles(const Collider& collider);

    // Declared so that each part goes before what it points into.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangleData;
    std::unique_ptr<btBvhTriangleMeshShape> triangles;
    std::unique_ptr<btCollisionShape> shape;
    uint64_t trianglesRevision = 0;
};

}  // namespace Engine
