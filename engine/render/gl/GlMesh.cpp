/*
 * Keeps a mesh's GPU copy in step with its lists. Bind finds or makes the GlMesh stored in
 * mesh.gpu, binds its vertex array and calls Upload when the revision differs or the context is
 * new. Upload writes only the changed tails where it can and records whether there is anything to
 * draw. Draw relies on the vertex array bound by the last Bind, so no other mesh may be bound
 * between the two calls.
 */
#include "engine/render/gl/GlMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GlContext.h"

namespace Engine {
namespace {

constexpr GLuint POSITION = 0, NORMAL = 1, UV = 2, COLOR = 3;
// Bytes of one vertex across the four blocks: position, normal, uv, colour.
constexpr size_t VERTEX_BYTES = sizeof(glm::vec3) * 2 + sizeof(glm::vec2) + sizeof(glm::vec4);

void Attribute(GLuint index, bool present, GLint components, size_t offset) {
    if (present) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
    } else {
        glDisableVertexAttribArray(index);
    }
}

// Writes list[first…] into its block of the bound buffer.
template <class T>
void WriteTail(const GlBuffer& buffer, size_t blockAt, const std::vector<T>& list, size_t first) {
    if (first < list.size()) {
        buffer.Write(blockAt + first * sizeof(T), list.data() + first,
                     (list.size() - first) * sizeof(T));
    }
}

}  // namespace

GlMesh::~GlMesh() {
    if (vao && GlContext::IsLive(generation)) {
        glDeleteVertexArrays(1, &vao);
    }
}

GlMesh* GlMesh::Bind(const Mesh& mesh, RenderStats& stats) {
    auto* gpu = static_cast<GlMesh*>(mesh.gpu.get());
    if (!gpu) {
        // The mesh owns its GlMesh through mesh.gpu; the shared_ptr<void> still runs ~GlMesh
        // because it keeps the deleter it was made with.
        mesh.gpu = std::shared_ptr<GlMesh>(new GlMesh());
        gpu = static_cast<GlMesh*>(mesh.gpu.get());
    }
    if (!GlContext::IsLive(gpu->generation)) {
        gpu->generation = GlContext::Current();
        glGenVertexArrays(1, &gpu->vao);
        gpu->uploaded = false;
    }
    glBindVertexArray(gpu->vao);
    if (!gpu->uploaded || gpu->revision != mesh.revision) {
        gpu->Upload(mesh, stats);
    }
    if (!gpu->drawable) {
        return nullptr;
    }
    gpu->SetDefaultAttributes();
    return gpu;
}

void GlMesh::Upload(const Mesh& mesh, RenderStats& stats) {
    // What the buffers already hold of the mesh: only the changed tails need writing when
    // the last upload succeeded with the same lists and the storage did not move.
    const bool kept = uploaded && drawable;
    // SIZE_MAX marks a list as unchanged. Resetting the marks before the early returns loses
    // nothing: a failed upload leaves `drawable` false, and the next one then rewrites everything.
    Mesh::Changes from = mesh.changedFrom;
    mesh.changedFrom = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
    uploaded = true;
    revision = mesh.revision;
    drawable = false;
    if (!mesh.IsValid()) {
        if (!reportedInvalid) {
            Log::Error(
                "RENDER: mesh \"{}\": an index or a per-vertex list does not match the vertices, "
                "not drawn",
                mesh.name);
            reportedInvalid = true;
        }
        return;
    }
    const size_t n = mesh.vertices.size();
    if (n == 0 || mesh.indices.empty()) {
        return;
    }
    const bool sameLists = kept && hasNormals == !mesh.normals.empty() &&
                           hasUV == !mesh.uv.empty() && hasColors == !mesh.colors.empty();
    hasNormals = !mesh.normals.empty();
    hasUV = !mesh.uv.empty();
    hasColors = !mesh.colors.empty();

    // Reserve stands first in the condition because it must run each time: it also binds the
    // buffer for the writes and attribute pointers below. New storage or a different set of lists
    // means writing every block from its start.
    if (vertexBuffer.Reserve(n * VERTEX_BYTES, stats.bufferAllocations) || !sameLists) {
        from.vertices = from.normals = from.uv = from.colors = 0;
    }
    // The blocks are spaced by capacity, not by n, so they stay put while the mesh grows into
    // spare room. At 48 bytes a vertex, 100 vertices in 4800 bytes put normals at 1200, texture
    // coordinates at 2400 and colours at 3200; one more vertex doubles the room to 200 and moves
    // them to 2400, 4800 and 6400.
    const size_t capacity = vertexBuffer.Capacity() / VERTEX_BYTES;
    const size_t normalsAt = capacity * sizeof(glm::vec3);
    const size_t uvAt = normalsAt + capacity * sizeof(glm::vec3);
    const size_t colorsAt = uvAt + capacity * sizeof(glm::vec2);
    WriteTail(vertexBuffer, 0, mesh.vertices, from.vertices);
    if (hasNormals) {
        WriteTail(vertexBuffer, normalsAt, mesh.normals, from.normals);
    }
    if (hasUV) {
        WriteTail(vertexBuffer, uvAt, mesh.uv, from.uv);
    }
    if (hasColors) {
        WriteTail(vertexBuffer, colorsAt, mesh.colors, from.colors);
    }
    Attribute(POSITION, true, 3, 0);
    Attribute(NORMAL, hasNormals, 3, normalsAt);
    Attribute(UV, hasUV, 2, uvAt);
    Attribute(COLOR, hasColors, 4, colorsAt);

    // The index buffer binding is stored in the vertex array that Bind made current, so Draw needs
    // no binding of its own.
    if (indexBuffer.Reserve(mesh.indices.size() * sizeof(uint32_t), stats.bufferAllocations) ||
        !kept) {
        from.indices = 0;
    }
    WriteTail(indexBuffer, 0, mesh.indices, from.indices);
    indexCount = mesh.indices.size();
    drawable = true;
}

void GlMesh::SetDefaultAttributes() const {
    // Missing lists read as constants (not part of the vertex array's state).
    if (!hasNormals) {
        glVertexAttrib4f(NORMAL, 0, 0, -1, 0);
    }
    if (!hasUV) {
        glVertexAttrib4f(UV, 0, 0, 0, 0);
    }
    if (!hasColors) {
        glVertexAttrib4f(COLOR, 1, 1, 1, 1);
    }
}

// Clamps the range to the uploaded indices: of 36 indices, a range of 12 starting at 30 draws 6,
// and one starting at 36 draws none.
void GlMesh::Draw(const SubMesh& range) const {
    const size_t first = range.firstIndex;
    const size_t count =
        first >= indexCount ? 0 : std::min<size_t>(range.indexCount, indexCount - first);
    if (count > 0) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    }
}

}  // namespace Engine
