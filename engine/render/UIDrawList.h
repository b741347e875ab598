#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// One vertex of the interface: position in screen pixels (origin bottom-left), texture
/// coordinate and colour. The colour's alpha already includes the canvas groups' opacity; red,
/// green and blue are not premultiplied (blend with source alpha, one minus source alpha).
/// Triangles wind either way: draw without face culling.
struct UIVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

/// A run of indices drawn with one texture (nullptr: plain white) inside a clip rectangle.
struct UIDrawCommand {
    const Texture* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    glm::vec4 clipRect{0.0f};   // x, y, width, height in pixels; width 0 means no clipping
    bool alphaTexture = false;  // texture holds coverage (glyphs) in its alpha channel
};

/// Everything the interface draws in one frame, back to front: the UI writes it, the renderer
/// draws it. Reused frame after frame: Clear keeps the capacity.
struct UIDrawList {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UIDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace Engine
