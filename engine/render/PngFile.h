#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine {

/// PNG reading and writing (stb_image, stb_image_write) for Texture's bottom-to-top rows.
class PngFile {
public:
    /// Decodes PNG bytes into an RGBA texture; nullptr with the decoder's reason in `error`.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string& error);
    /// Encodes a texture as PNG bytes; empty when the texture has no pixels.
    static std::string Encode(const Texture& texture);
    /// Writes a texture to a PNG file; false with one error line when it cannot.
    static bool Write(const std::string& path, const Texture& texture);
};

}  // namespace Engine
