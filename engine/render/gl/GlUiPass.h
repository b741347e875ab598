#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/gl/GlBuffer.h"

namespace Engine {

class GlProgram;

/// Draws the interface list over the frame: screen-pixel triangles, one texture per command
/// (glyph atlases read as coverage), clipped by each command's rectangle.
class GlUiPass {
public:
    GlUiPass() = default;
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;
    ~GlUiPass();

    /// Draws `list` into the bound framebuffer of `size` pixels; returns the draw calls made.
    int Draw(const UIDrawList& list, glm::ivec2 size, RenderStats& stats);

private:
    void Prepare();

    GLuint vao = 0;
    uint32_t generation = 0;
    GlBuffer vertices{GL_ARRAY_BUFFER};
    GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    const GlProgram* locatedProgram = nullptr;
    GLint alphaLocation = -1;
};

}  // namespace Engine
