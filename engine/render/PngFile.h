#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine {

/// PNG reading and writing (stb_image, stb_image_write) for Texture's bottom-to-top rows.
class PngFile {
public:
    /// Largest width or height decoded: a small file may declare a picture of gigabytes.
    static constexpr int MAX_SIDE = 4096;

    /// Why the image in `bytes` would be refused without decoding it (no image header, or a
    /// side above MAX_SIDE); empty when its header is acceptable.
    static std::string Refusal(std::string_view bytes);
    /// Decodes PNG bytes into an RGBA texture; nullptr with the reason in `error` (Refusal's,
    /// checked first, or the decoder's).
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string& error);
    /// Encodes a texture as PNG bytes; empty when the texture has no pixels.
    static std::string Encode(const Texture& texture);
    /// Writes a texture to a PNG file; false with one error line when it cannot.
    static bool Write(const std::string& path, const Texture& texture);
};

}  // namespace Engine
