#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };
/// What a texture stores on the GPU: colour, or depth (render targets only).
enum class TextureFormat { RGBA8, Depth };

/// An RGBA8 image kept on the CPU; the renderer uploads it when `revision` changes.
class Texture {
public:
    Texture() = default;
    Texture(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width * height * 4)) {}

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows bottom to top, RGBA
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;
    std::string name;
    TextureFormat format = TextureFormat::RGBA8;
    /// Drawn into by a camera rather than uploaded from `pixels` (see RenderTexture).
    bool isRenderTarget = false;

    /// Bumped after every change of `pixels` so the GPU copy is refreshed.
    uint32_t revision = 0;
    void MarkChanged() { ++revision; }

    /// Backend data (GL texture name); owned by the renderer, which may fill it in while
    /// drawing a const texture.
    mutable std::shared_ptr<void> gpu;
};

}  // namespace Engine
