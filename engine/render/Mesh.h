#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A range of the index list drawn with one material of a renderer.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Triangle mesh kept on the CPU; the renderer uploads it when `revision` changes.
///
/// Rebuilding a mesh in place (Clear, append, MarkChanged) keeps the capacity of every list
/// here and of the GPU buffers, which grow by doubling, so a mesh rebuilt every frame settles
/// into allocating nothing. `normals`, `uv` and `colors` are either empty or one per vertex.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}
    /// A copy holds the same data and gets its own GPU buffers.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;
    std::vector<uint32_t> indices;  // triangle list
    /// Empty: one sub-mesh covering every index.
    std::vector<SubMesh> subMeshes;

    /// The first entry of each list that changed since the GPU copy was last refreshed.
    struct Changes {
        size_t vertices = 0, normals = 0, uv = 0, colors = 0, indices = 0;
    };

    /// Bumped after every change so the GPU copy is refreshed.
    uint32_t revision = 0;
    /// Everything changed.
    void MarkChanged() {
        ++revision;
        changedFrom = {};
    }
    /// Only the lists' tails changed, from these entries on (the heads are as uploaded, and no
    /// triangle of the head uses a vertex of the tail).
    void MarkTailChanged(const Changes& from);
    /// The bounds of every triangle the changes since revision `since` moved, took away or
    /// added, as it was and as it is; false unless each of those changes, and the one that
    /// made `since`, was one of the last few tail changes, each beginning no earlier than the
    /// one before (then only the whole mesh, then and now, bounds them).
    bool GetChangeBounds(uint32_t since, glm::vec3& min, glm::vec3& max) const;
    /// What changed since the last upload; the backend sets it to "nothing" after uploading.
    mutable Changes changedFrom;

    /// Empties every list, keeping its capacity.
    void Clear();
    void SetVertices(std::span<const glm::vec3> values);
    void SetNormals(std::span<const glm::vec3> values);
    void SetUVs(std::span<const glm::vec2> values);
    void SetColors(std::span<const glm::vec4> values);
    void SetTriangles(std::span<const uint32_t> values);
    /// Sets a list of ints as triangles (negative entries become 0 and fail validation).
    void SetTriangles(std::span<const int> values);

    /// Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    /// Axis-aligned bounds of the vertices in local space.
    void GetBounds(glm::vec3& min, glm::vec3& max) const;
    /// GetBounds as of the last change mark (`revision`), computed once per revision: what the
    /// renderer culls with, since it draws what was last marked too.
    void GetMarkedBounds(glm::vec3& min, glm::vec3& max) const;
    /// True when every index names a vertex and every per-vertex list has the right size.
    bool IsValid() const;

    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;

    /// Backend data (GPU buffers); owned by the renderer.
    mutable std::shared_ptr<void> gpu;

    /// Unique to this mesh for the whole run (a copy gets its own), unlike its address.
    uint64_t GetSerial() const { return serial; }

private:
    static uint64_t NextSerial();
    uint64_t serial = NextSerial();
    // What each of the last tail changes touched, by revision.
    struct TailChange {
        uint32_t revision = 0;
        Changes from;
        glm::vec3 min{0.0f}, max{0.0f};
        bool made = false;     // a tail change made this revision
        bool follows = false;  // and began inside the one that made the revision before
    };
    static constexpr size_t TAIL_CHANGES = 8;
    const TailChange* TailChangeAt(uint32_t at) const;
    std::array<TailChange, TAIL_CHANGES> tailChanges;
    mutable bool hasMarkedBounds = false;
    mutable uint32_t boundsRevision = 0;
    mutable glm::vec3 markedMin{0.0f}, markedMax{0.0f};
};

}  // namespace Engine
