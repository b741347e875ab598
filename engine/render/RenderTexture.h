#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture that a camera draws into: colour (RGBA8, optionally with a depth buffer of
/// `depthBits`) or depth alone. Linear, clamped, without mip maps; the backend creates the
/// GPU side on first use and again whenever the size changes.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits, TextureFormat format)
        : depthBits(depthBits) {
        this->width = width;
        this->height = height;
        this->format = format;
        isRenderTarget = true;
        wrap = TextureWrap::Clamp;
        mipmaps = false;
    }

    /// Bits of the depth buffer (0: none; a Depth texture keeps 16 or 24).
    int depthBits = 0;
};

}  // namespace Engine
