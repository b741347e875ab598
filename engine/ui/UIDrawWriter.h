#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

#include "engine/render/UIDrawList.h"

namespace Engine {

class FontLibrary;

/// Appends a graphic's triangles to a draw list: maps positions from the graphic's space to
/// screen pixels, and starts a new draw command only when the texture or clip changes.
class UIDrawWriter {
public:
    UIDrawWriter(UIDrawList& list, FontLibrary& fonts) : list(list), fonts(fonts) {}

    /// Where the next vertices come from: the graphic's space to screen pixels.
    void SetTransform(const glm::mat4& localToScreen);
    /// The clip rectangle of the next commands in pixels (x, y, width, height); width 0: none.
    void SetClip(const glm::vec4& clip) { clipRect = clip; }
    /// Screen pixels per interface unit of the canvas being drawn.
    void SetCanvasScale(float scale) { canvasScale = scale; }
    float GetCanvasScale() const { return canvasScale; }
    FontLibrary& Fonts() const { return fonts; }

    /// Starts triangles drawn with `texture` (nullptr: plain white).
    void Begin(const Texture* texture, bool alphaTexture = false);
    /// Adds a vertex given in the graphic's space; returns its index.
    uint32_t Vertex(glm::vec2 p, glm::vec2 uv, const glm::vec4& color) {
        list.vertices.push_back({axisX * p.x + axisY * p.y + origin, uv, color});
        return static_cast<uint32_t>(list.vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        list.indices.push_back(a);
        list.indices.push_back(b);
        list.indices.push_back(c);
        list.commands.back().indexCount += 3;
    }
    /// Adds an axis-aligned rectangle of the graphic's space with a rectangle of texture.
    void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
              const glm::vec4& color);

private:
    UIDrawList& list;
    FontLibrary& fonts;
    glm::vec2 axisX{1, 0}, axisY{0, 1}, origin{0, 0};
    glm::vec4 clipRect{0.0f};
    float canvasScale = 1.0f;
};

}  // namespace Engine
