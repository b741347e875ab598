#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

/// A rectangle of a texture drawn by the interface; `border` (left, bottom, right, top, in
/// pixels) marks the edges that stay unscaled when the sprite is sliced.
struct Sprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};    // x, y, width, height in texture pixels, origin bottom-left
    glm::vec4 border{0.0f};  // left, bottom, right, top
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::string name;

    /// Texture coordinates of the rectangle: min (x, y) and max (z, w).
    glm::vec4 UvRect() const {
        if (!texture || texture->width == 0 || texture->height == 0) {
            return {0, 0, 1, 1};
        }
        const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
        return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
    }
};

}  // namespace Engine
