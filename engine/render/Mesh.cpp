/*
 * Edits a triangle mesh's lists and records each change for the code that uploads or redraws it.
 * The editing methods end in a change mark that raises `revision`; code writing the public lists
 * directly must mark them itself. A full mark leaves no touched bounds, while a tail mark stores
 * them in a small ring by revision, from which GetChangeBounds answers LayerCache. Checks and
 * bounds queries leave the lists as they are.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/ProgramState.h"

namespace Engine {

// `gpu`, `changedFrom`, the tail records and the cached bounds start at their defaults, so the
// copy counts as wholly changed, and its serial is a fresh one.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      normals(other.normals),
      uv(other.uv),
      colors(other.colors),
      indices(other.indices),
      subMeshes(other.subMeshes),
      revision(other.revision + 1) {}

uint64_t Mesh::NextSerial() {
    static Global<SerialCounter> serials;
    return serials->Take();
}

// The revision rises first because the record below is filed under the new number.
void Mesh::MarkTailChanged(const Changes& from) {
    ++revision;
    // Several marks may come between two uploads, so the earliest start wins: tails from 100 and
    // then 60 leave 60.
    changedFrom.vertices = std::min(changedFrom.vertices, from.vertices);
    changedFrom.normals = std::min(changedFrom.normals, from.normals);
    changedFrom.uv = std::min(changedFrom.uv, from.uv);
    changedFrom.colors = std::min(changedFrom.colors, from.colors);
    changedFrom.indices = std::min(changedFrom.indices, from.indices);

    // Touched: the triangles from the first changed index on and the changed vertices (the
    // head's triangles use the head's vertices), found in time of the tail's size.
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    const auto add = [&](size_t v) {
        if (v < vertices.size()) {
            lo = glm::min(lo, vertices[v]);
            hi = glm::max(hi, vertices[v]);
        }
    };
    // Rounds down to a whole triangle: a change from index 7 starts at 6. The min covers a list
    // that is now shorter than `from`.
    for (size_t i = std::min(from.indices, indices.size()) / 3 * 3; i < indices.size(); ++i) {
        add(indices[i]);
    }
    for (size_t v = from.vertices; v < vertices.size(); ++v) {
        add(v);
    }
    // When this tail starts inside the previous one, whatever it replaced lay within the previous
    // record's bounds, so the two records together cover old and new shapes.
    const TailChange* before = TailChangeAt(revision - 1);
    const bool follows =
        before && from.indices >= before->from.indices && from.vertices >= before->from.vertices;
    tailChanges[revision % TAIL_CHANGES] = {revision, from, lo, hi, true, follows};
}

// Slots are reused every 8 revisions (9 overwrites 1), so the stored number must match. `made`
// rejects untouched slots, whose revision 0 would otherwise match.
const Mesh::TailChange* Mesh::TailChangeAt(uint32_t at) const {
    const TailChange& t = tailChanges[at % TAIL_CHANGES];
    return t.made && t.revision == at ? &t : nullptr;
}

// From 5 to 7, it joins the bounds of 5 (the old shape) with those of 6 and 7. On false, `min` and
// `max` may be partly merged and must be discarded.
bool Mesh::GetChangeBounds(uint32_t since, glm::vec3& min, glm::vec3& max) const {
    const TailChange* base = TailChangeAt(since);
    if (!base || since >= revision || revision - since >= TAIL_CHANGES) {
        return false;
    }
    min = base->min;
    max = base->max;
    for (uint32_t at = since + 1; at != revision + 1; ++at) {
        const TailChange* t = TailChangeAt(at);
        if (!t || !t->follows) {
            return false;
        }
        min = glm::min(min, t->min);
        max = glm::max(max, t->max);
    }
    return true;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    indices.clear();
    subMeshes.clear();
    MarkChanged();
}

// Other per-vertex lists keep their old length, so after a change of count IsValid fails until
// they are emptied or set to match.
void Mesh::SetVertices(std::span<const glm::vec3> values) {
    vertices.assign(values.begin(), values.end());
    MarkChanged();
}

void Mesh::SetNormals(std::span<const glm::vec3> values) {
    normals.assign(values.begin(), values.end());
    MarkChanged();
}

void Mesh::SetUVs(std::span<const glm::vec2> values) {
    uv.assign(values.begin(), values.end());
    MarkChanged();
}

void Mesh::SetColors(std::span<const glm::vec4> values) {
    colors.assign(values.begin(), values.end());
    MarkChanged();
}

void Mesh::SetTriangles(std::span<const uint32_t> values) {
    indices.assign(values.begin(), values.end());
    // Old ranges refer to the replaced indices; without them GetSubMesh covers the whole new list.
    subMeshes.clear();
    MarkChanged();
}

void Mesh::SetTriangles(std::span<const int> values) {
    indices.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // A negative index cannot name a vertex; UINT32_MAX makes IsValid reject it.
        indices[i] = values[i] < 0 ? UINT32_MAX : static_cast<uint32_t>(values[i]);
    }
    subMeshes.clear();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
            continue;
        }
        // Front faces wind clockwise seen from the viewer in our left-handed space, so the
        // outward normal is (b - a) x (c - a).
        const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // Unused vertices and cancelled sums would divide by about zero, so they point up instead.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

void Mesh::GetBounds(glm::vec3& min, glm::vec3& max) const {
    if (vertices.empty()) {
        min = max = glm::vec3(0.0f);
        return;
    }
    min = max = vertices[0];
    for (const glm::vec3& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
}

void Mesh::GetMarkedBounds(glm::vec3& min, glm::vec3& max) const {
    // The flag is needed because a new mesh and `boundsRevision` both start at 0.
    if (!hasMarkedBounds || boundsRevision != revision) {
        GetBounds(markedMin, markedMax);
        boundsRevision = revision;
        hasMarkedBounds = true;
    }
    min = markedMin;
    max = markedMax;
}

bool Mesh::IsValid() const {
    const size_t n = vertices.size();
    if ((!normals.empty() && normals.size() != n) || (!uv.empty() && uv.size() != n) ||
        (!colors.empty() && colors.size() != n) || indices.size() % 3 != 0) {
        return false;
    }
    if (std::any_of(indices.begin(), indices.end(), [n](uint32_t i) { return i >= n; })) {
        return false;
    }
    return std::all_of(subMeshes.begin(), subMeshes.end(), [this](const SubMesh& s) {
        // Summed in 64 bits, since 4294967295 + 2 would wrap to 1 and pass.
        return static_cast<uint64_t>(s.firstIndex) + s.indexCount <= indices.size();
    });
}

// Without sub-meshes any index yields the full list; otherwise an index out of range yields an
// empty range.
SubMesh Mesh::GetSubMesh(int index) const {
    if (subMeshes.empty()) {
        return {0, static_cast<uint32_t>(indices.size())};
    }
    return index >= 0 && index < static_cast<int>(subMeshes.size())
               ? subMeshes[static_cast<size_t>(index)]
               : SubMesh{};
}

}  // namespace Engine
