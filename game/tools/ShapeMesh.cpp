/*
 * Turns a list of 2D points into a triangle mesh and hands it to the MeshFilter on the same
 * object. Awake calls GetMesh, which checks the shape, hashes its fields into a key and looks the
 * key up in a store common to all shapes. On a miss one of the two builders fills a new mesh, the
 * turn is baked in and the result is stored. The store holds weak pointers, so a mesh lives only
 * while somebody else holds it.
 */
#include "game/tools/ShapeMesh.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Rotation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Orvo {
namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// Meshes of the shapes in use, by shape; a shape nobody shows any more is built again.
std::unordered_map<uint64_t, std::weak_ptr<Engine::Mesh>>& Store() {
    static Engine::Global<std::unordered_map<uint64_t, std::weak_ptr<Engine::Mesh>>> store;
    return *store;
}

// FNV-1a over the bytes of a value.
void Mix(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
}

uint32_t Index(size_t value) {
    return static_cast<uint32_t>(value);
}

}  // namespace

void ShapeMesh::VisitFields(Engine::FieldVisitor& v) {
    v.Field("kind", kind);
    v.Field("points", points);
    v.Field("segments", segments);
    v.Field("ridges", ridges);
    v.Field("ridgeDepth", ridgeDepth);
    v.Field("depth", depth);
    v.Field("turn", turn);
}

void ShapeMesh::Awake() {
    Engine::MeshFilter* filter = GetComponent<Engine::MeshFilter>();
    if (!filter) {
        Engine::Log::Warning("SHAPE: {} has no MeshFilter to fill", GetGameObject()->GetName());
        return;
    }
    filter->SetMesh(GetMesh());
}

std::shared_ptr<Engine::Mesh> ShapeMesh::GetMesh() const {
    // The builders rely on this check: BuildLathe reads the first and last point and casts
    // `segments` to an unsigned count, and BuildExtrusion divides by the number of points.
    const bool buildable =
        kind == Kind::Lathe ? points.size() >= 2 && segments >= 3 : points.size() >= 3;
    if (!buildable) {
        Engine::Log::Warning("SHAPE: {}: {} points and {} segments make no mesh",
                             GetGameObject() ? GetGameObject()->GetName() : "shape", points.size(),
                             segments);
        return nullptr;
    }
    const uint64_t key = ShapeKey();
    // A new key gets an empty entry here, and lock() gives null for it as for a mesh already
    // freed; both cases go on to a build that overwrites the entry.
    if (auto shared = Store()[key].lock()) {
        return shared;
    }
    auto mesh = std::make_shared<Engine::Mesh>("ShapeMesh");
    if (kind == Kind::Lathe) {
        BuildLathe(*mesh);
    } else {
        BuildExtrusion(*mesh);
    }
    // Applied after the build, so both builders can work along the z axis. The normals need the
    // same rotation or the lighting would not follow the shape.
    if (turn != glm::vec3(0.0f)) {
        const glm::quat q = Engine::EulerToQuat(turn);
        for (glm::vec3& v : mesh->vertices) {
            v = q * v;
        }
        for (glm::vec3& n : mesh->normals) {
            n = q * n;
        }
    }
    mesh->MarkChanged();
    Store()[key] = mesh;
    return mesh;
}

// Hashes raw bytes, so 0 and -0 give different keys, and fields the kind ignores count too. A new
// field that alters the mesh must be mixed in here, or shapes that differ in it would share one
// mesh.
uint64_t ShapeMesh::ShapeKey() const {
    uint64_t hash = 14695981039346656037ull;
    Mix(hash, &kind, sizeof kind);
    Mix(hash, points.data(), points.size() * sizeof(glm::vec2));
    Mix(hash, &segments, sizeof segments);
    Mix(hash, &ridges, sizeof ridges);
    Mix(hash, &ridgeDepth, sizeof ridgeDepth);
    Mix(hash, &depth, sizeof depth);
    Mix(hash, &turn, sizeof turn);
    return hash;
}

// Makes one ring of vertices per profile point and joins neighbouring rings: 4 distinct points and
// 24 segments give 96 vertices and 3 bands of 24 quads, 432 indices.
void ShapeMesh::BuildLathe(Engine::Mesh& mesh) const {
    const size_t around = static_cast<size_t>(segments);
    for (const glm::vec2& p : points) {
        for (size_t j = 0; j < around; ++j) {
            const float a = TWO_PI * static_cast<float>(j) / static_cast<float>(around);
            // With 5 ridges of depth 0.2 the radius is 1.2 times p.x at angle 0 and 0.8 times at
            // 36 degrees.
            const float swell =
                ridges > 0 ? 1.0f + ridgeDepth * std::cos(static_cast<float>(ridges) * a) : 1.0f;
            mesh.vertices.emplace_back(p.x * swell * std::cos(a), p.x * swell * std::sin(a), p.y);
        }
    }
    // Quads face away from the axis when the profile runs towards +z; flip them otherwise.
    const bool flip = points.back().y < points.front().y;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i] == points[i + 1]) {
            continue;  // a repeated point: the sharp edge between two smooth bands
        }
        for (size_t j = 0; j < around; ++j) {
            // The last column wraps to column 0 and reuses its vertices, which closes the surface.
            const size_t k = (j + 1) % around;
            const uint32_t a = Index(i * around + j), b = Index(i * around + k);
            const uint32_t c = Index((i + 1) * around + j), d = Index((i + 1) * around + k);
            if (flip) {
                mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
            } else {
                mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
            }
        }
    }
    mesh.RecalculateNormals();
}

// Caps and sides have their own vertices because their normals differ at the shared corners. A
// square outline gives 2 caps of 5 vertices and 4 sides of 4, so 26 vertices and 48 indices.
void ShapeMesh::BuildExtrusion(Engine::Mesh& mesh) const {
    const float front = -depth * 0.5f, back = depth * 0.5f;
    glm::vec2 centre(0.0f);
    for (const glm::vec2& p : points) {
        centre += p;
    }
    centre /= static_cast<float>(points.size());
    const size_t n = points.size();
    // Caps: a fan about the centre on each face.
    for (float z : {front, back}) {
        const uint32_t hub = Index(mesh.vertices.size());
        const glm::vec3 normal(0, 0, z < 0 ? -1.0f : 1.0f);
        mesh.vertices.emplace_back(centre, z);
        mesh.normals.push_back(normal);
        for (const glm::vec2& p : points) {
            mesh.vertices.emplace_back(p, z);
            mesh.normals.push_back(normal);
        }
        for (size_t k = 0; k < n; ++k) {
            const uint32_t a = hub + 1 + Index(k), b = hub + 1 + Index((k + 1) % n);
            if (z < 0) {
                mesh.indices.insert(mesh.indices.end(), {hub, b, a});
            } else {
                mesh.indices.insert(mesh.indices.end(), {hub, a, b});
            }
        }
    }
    // Sides: one flat quad per outline edge.
    for (size_t k = 0; k < n; ++k) {
        const glm::vec2 p = points[k], q = points[(k + 1) % n];
        const glm::vec2 edge = q - p;
        const float len = glm::length(edge);
        // The edge turned a quarter clockwise, which points outwards on a counter-clockwise
        // outline: (1, 0) along the bottom gives (0, -1, 0). A repeated point has no direction, so
        // it takes a fixed normal instead of a division by zero.
        const glm::vec3 normal =
            len > 0 ? glm::vec3(edge.y / len, -edge.x / len, 0) : glm::vec3(0, 1, 0);
        const uint32_t base = Index(mesh.vertices.size());
        for (const glm::vec3& v :
             {glm::vec3(p, front), glm::vec3(q, front), glm::vec3(p, back), glm::vec3(q, back)}) {
            mesh.vertices.push_back(v);
            mesh.normals.push_back(normal);
        }
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
}

}  // namespace Orvo
