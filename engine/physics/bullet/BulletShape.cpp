/*
 * Builds the Bullet shape for a collider from its description and scale. Triangle data is kept
 * between builds and remade only when the mesh revision changes, so a new scale just needs a new
 * wrapper. Bullet's mesh objects point into the vertex and index vectors, which must therefore
 * stay unchanged while a shape uses them. When a mesh yields no triangles, Build returns false and
 * leaves no shape.
 */
#include "engine/physics/bullet/BulletShape.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"

namespace Engine {
namespace {

// Bullet misbehaves with degenerate shapes; a collider scaled to nothing keeps a speck.
constexpr float MIN_EXTENT = 1e-4f;
constexpr float DEFAULT_MARGIN = 0.04f;

// Callers pass 0 as the second value when they only need the lower limit.
float MaxOf(float a, float b) {
    return std::max(std::max(a, b), MIN_EXTENT);
}

const std::string& NameOf(const Collider& c) {
    static const std::string none = "?";
    return c.GetGameObject() ? c.GetGameObject()->GetName() : none;
}

// `cylinder` is the length between the centers of the two caps, as Bullet expects, not the total
// height.
std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float cylinder, int direction) {
    switch (direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

}  // namespace

bool BulletShape::Build(const Collider& collider, const ColliderShape& desc,
                        const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    // The old shape goes first, because a mesh shape points to the triangles that BuildTriangles
    // may free below.
    shape.reset();
    switch (desc.kind) {
        case ColliderShape::Kind::Sphere: {
            const float largest = std::max(std::max(s.x, s.y), s.z);
            shape = std::make_unique<btSphereShape>(MaxOf(desc.radius * largest, 0));
            break;
        }
        case ColliderShape::Kind::Box: {
            // Bullet takes half extents: a size of 2 at scale 3 gives 3.
            const glm::vec3 half = glm::max(glm::abs(desc.size) * s * 0.5f, glm::vec3(MIN_EXTENT));
            auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
            // The margin lies inside a box; small boxes need a small one.
            box->setMargin(
                std::min(DEFAULT_MARGIN, 0.2f * std::min(std::min(half.x, half.y), half.z)));
            shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            // An unknown direction falls back to y. The remainders below pick the other two axes:
            // for 1 they are 2 and 0.
            const int axis = desc.direction >= 0 && desc.direction <= 2 ? desc.direction : 1;
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float radius = MaxOf(desc.radius * across, 0);
            // Height 2 and radius 0.5 at scale (1, 3, 1) give 2 * 3 - 1 = 5. A height below the
            // diameter gives 0, which leaves a ball.
            const float cylinder = std::max(desc.height * s[axis] - 2.0f * radius, 0.0f);
            shape = MakeCapsule(radius, cylinder, axis);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if ((!triangles || trianglesRevision != desc.meshRevision) &&
                !BuildTriangles(collider)) {
                return false;
            }
            // Reached only with usable triangles; a failed build leaves none, so the next call
            // tries again.
            trianglesRevision = desc.meshRevision;
            const glm::vec3 m = glm::max(s, glm::vec3(MIN_EXTENT));
            shape = std::make_unique<btScaledBvhTriangleMeshShape>(triangles.get(),
                                                                   btVector3(m.x, m.y, m.z));
            break;
        }
    }
    return true;
}

bool BulletShape::BuildTriangles(const Collider& collider) {
    // Released from user to used: the tree points to the index array, which points into the
    // vectors.
    triangles.reset();
    triangleData.reset();
    vertices.clear();
    indices.clear();
    const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    if (!mesh) {
        return false;
    }
    const auto& positions = mesh->GetPositions();
    const auto& source = mesh->GetIndices();
    const int count = static_cast<int>(positions.size());
    size_t dropped = 0;
    // Only whole triples are read: of 7 indices the last is ignored, and the warning below counts
    // it as one more bad triangle.
    for (size_t i = 0; i + 2 < source.size(); i += 3) {
        const int a = source[i], b = source[i + 1], c = source[i + 2];
        // An index outside the positions would make Bullet read beyond the vertex data.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            ++dropped;
            continue;
        }
        indices.insert(indices.end(), {a, b, c});
    }
    if (dropped > 0 || source.size() % 3 != 0) {
        Log::Warning(
            "PHYSICS: {}: mesh collider has {} triangles with bad indices; they are left out",
            NameOf(collider), dropped + (source.size() % 3 != 0 ? 1 : 0));
    }
    if (indices.empty()) {
        Log::Warning("PHYSICS: {}: mesh collider has no triangles; it takes no part",
                     NameOf(collider));
        return false;
    }
    // Positions are repacked as three btScalar each, to match the stride given below.
    vertices.reserve(positions.size() * 3);
    for (const glm::vec3& p : positions) {
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    triangleData = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), indices.data(), static_cast<int>(3 * sizeof(int)),
        count, vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    triangles = std::make_unique<btBvhTriangleMeshShape>(triangleData.get(), true);
    triangles->setMargin(0.01f);
    return true;
}

}  // namespace Engine
