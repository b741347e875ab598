/*
 * Converts between PNG bytes and textures, turning the rows over on the way because PNG runs from
 * top to bottom. Decoding checks the header first and unpacks the pixels only once the sides are
 * accepted; encoding compresses a flipped copy in memory. Writing encodes before it opens the
 * file, so a texture that cannot be encoded leaves an existing file untouched.
 */
#include "engine/render/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Both buffers hold width * height * 4 bytes and must not overlap, as memcpy demands. With height
// 3, row 0 lands in row 2 and row 1 stays in the middle.
void FlipRows(const uint8_t* from, uint8_t* to, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(to + row * static_cast<size_t>(height - 1 - y),
                    from + row * static_cast<size_t>(y), row);
    }
}

}  // namespace

std::string PngFile::Refusal(std::string_view bytes) {
    int w = 0, h = 0, channels = 0;
    // stb_image takes the length as an int, so the size is tested before it is cast here and in
    // Decode.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                               static_cast<int>(bytes.size()), &w, &h, &channels)) {
        return "no image header";
    }
    if (w > MAX_SIDE || h > MAX_SIDE) {
        return fmt::format("{}x{} pixels, more than {} on a side", w, h, MAX_SIDE);
    }
    return {};
}

std::shared_ptr<Texture> PngFile::Decode(std::string_view bytes, std::string& error) {
    if (error = Refusal(bytes); !error.empty()) {
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image deliver four channels whatever the file holds, which FlipRows
    // counts on.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unknown decoder error";
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(w, h);
    FlipRows(data, texture->pixels.data(), w, h);
    stbi_image_free(data);
    return texture;
}

std::string PngFile::Encode(const Texture& texture) {
    const size_t expected =
        static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() != expected) {
        return {};
    }
    std::string top(expected, '\0');
    FlipRows(texture.pixels.data(), reinterpret_cast<uint8_t*>(top.data()), texture.width,
             texture.height);
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // When the encoder fails it never gets here, so out stays empty and Write reports
            // that.
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<size_t>(size));
        },
        &out, texture.width, texture.height, 4, top.data(), texture.width * 4);
    return out;
}

bool PngFile::Write(const std::string& path, const Texture& texture) {
    const std::string png = Encode(texture);
    if (png.empty()) {
        Log::Error("RENDER: {}: nothing to write, the image is empty", path);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers both as
    // well as the flush.
    if (!out.flush()) {
        Log::Error("RENDER: {}: cannot write the PNG file", path);
        return false;
    }
    return true;
}

}  // namespace Engine
