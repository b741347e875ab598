#pragma once

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlBuffer.h"

namespace Engine {

/// The GPU copy of a Mesh: one vertex buffer holding positions, normals, texture coordinates
/// and colours one block after another, and one index buffer, both updated in place and
/// grown by doubling.
class GlMesh {
public:
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    /// Uploads `mesh` if it changed and binds it; nullptr when it has nothing to draw (an
    /// inconsistent mesh logs one error line and draws nothing).
    static GlMesh* Bind(const Mesh& mesh, RenderStats& stats);
    /// Draws a range of the bound mesh's indices.
    void Draw(const SubMesh& range) const;

private:
    GlMesh() = default;
    void Upload(const Mesh& mesh, RenderStats& stats);
    void SetDefaultAttributes() const;

    GLuint vao = 0;
    GlBuffer vertexBuffer{GL_ARRAY_BUFFER};
    GlBuffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    uint32_t generation = 0;
    uint32_t revision = 0;
    bool uploaded = false;
    bool drawable = false;
    bool reportedInvalid = false;
    bool hasNormals = false, hasUV = false, hasColors = false;
    size_t indexCount = 0;
};

}  // namespace Engine
