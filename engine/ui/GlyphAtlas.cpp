/*
 * Renders glyphs on demand into one shared texture and remembers where each was put. Get looks a
 * glyph up by font, size and index; on a miss it rasterizes it, has Allocate find room and copies
 * the coverage into the alpha channel. Allocate fills shelves from the bottom up, then calls Grow,
 * and at the height limit Clear. Growing changes the UV scale and clearing changes the epoch, so
 * callers that keep places or coordinates must watch both.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace Engine {
namespace {

// An empty column and row after each glyph keep bilinear filtering from blending in its
// neighbours.
constexpr int PADDING = 1;

// Packs font, size and glyph into separate bit ranges: font 1, size 32, glyph 5 gives
// 0x0001002000000005.
uint64_t KeyOf(uint16_t fontId, uint32_t glyph, int pixelSize) {
    return (static_cast<uint64_t>(fontId) << 48) |
           (static_cast<uint64_t>(pixelSize & 0xFFFF) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture(std::make_shared<Texture>(WIDTH, INITIAL_HEIGHT)) {
    texture->name = "UI glyph atlas";
    texture->filter = TextureFilter::Bilinear;
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = false;
    Fill(0);
    glyphs.reserve(512);
}

glm::vec2 GlyphAtlas::GetUvScale() const {
    return {1.0f / static_cast<float>(texture->width), 1.0f / static_cast<float>(texture->height)};
}

void GlyphAtlas::Fill(size_t fromRow) {
    // White everywhere, so a renderer that ignores alphaTexture still draws coloured text.
    std::vector<uint8_t>& px = texture->pixels;
    for (size_t i = fromRow * WIDTH * 4; i < px.size(); i += 4) {
        px[i] = px[i + 1] = px[i + 2] = 255;
        px[i + 3] = 0;
    }
}

// Failed and blank glyphs are stored as well, with width 0, so they are not rasterized again. The
// reference holds until the atlas is emptied, which a later call for a new glyph may do.
const AtlasGlyph& GlyphAtlas::Get(uint16_t fontId, uint32_t glyph, int pixelSize, Font& font) {
    const uint64_t key = KeyOf(fontId, glyph, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) {
        return it->second;
    }
    AtlasGlyph placed;
    GlyphBitmap bitmap;
    const bool rendered = font.Rasterize(glyph, pixelSize, bitmap);
    int x = 0, y = 0;
    if (rendered && bitmap.width > 0 && bitmap.height > 0 &&
        Allocate(bitmap.width, bitmap.height, x, y)) {
        placed = {static_cast<uint16_t>(x),
                  static_cast<uint16_t>(y),
                  static_cast<uint16_t>(bitmap.width),
                  static_cast<uint16_t>(bitmap.height),
                  static_cast<int16_t>(bitmap.left),
                  static_cast<int16_t>(bitmap.top)};
        std::vector<uint8_t>& px = texture->pixels;
        for (int row = 0; row < bitmap.height; ++row) {
            const uint8_t* src = bitmap.coverage + row * bitmap.pitch;
            // Flips the bitmap, whose rows run downwards, into the bottom-up texture: with y 10
            // and height 8, row 0 lands in texture row 17 and row 7 in row 10.
            const size_t dst = (static_cast<size_t>(y + bitmap.height - 1 - row) * WIDTH +
                                static_cast<size_t>(x)) *
                               4;
            for (int col = 0; col < bitmap.width; ++col) {
                px[dst + static_cast<size_t>(col) * 4 + 3] = src[col];
            }
        }
        texture->MarkChanged();
    } else if (rendered) {
        placed.left = static_cast<int16_t>(bitmap.left);
        placed.top = static_cast<int16_t>(bitmap.top);
    }
    // Inserted only after Allocate, which may have emptied the map to make room.
    return glyphs.emplace(key, placed).first->second;
}

bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
    const int w = width + PADDING, h = height + PADDING;
    // Rejects what would not fit even an empty atlas; without this the loop below would clear and
    // retry forever.
    if (w > WIDTH || h > MAX_HEIGHT) {
        return false;
    }
    for (;;) {
        // The lowest shelf that takes the glyph without wasting much of its height.
        for (Shelf& s : shelves) {
            // A shelf takes glyphs from three quarters of its height up to all of it: one of
            // height 20 accepts 15 to 20, padding included.
            if (h <= s.height && h * 4 >= s.height * 3 && s.used + w <= WIDTH) {
                x = s.used;
                y = s.y;
                s.used += w;
                return true;
            }
        }
        if (top + h <= texture->height) {
            shelves.push_back({top, h, w});
            x = 0;
            y = top;
            top += h;
            return true;
        }
        if (!Grow()) {
            Clear();
        }
    }
}

bool GlyphAtlas::Grow() {
    if (texture->height >= MAX_HEIGHT) {
        return false;
    }
    // The width is fixed and rows are stored from the bottom, so the resize keeps existing pixels
    // and places; only the new rows need filling.
    const size_t oldRows = static_cast<size_t>(texture->height);
    texture->height *= 2;
    texture->pixels.resize(static_cast<size_t>(WIDTH) * static_cast<size_t>(texture->height) * 4);
    Fill(oldRows);
    texture->MarkChanged();
    return true;
}

void GlyphAtlas::Clear() {
    glyphs.clear();
    shelves.clear();
    top = 0;
    ++epoch;
    // Get writes just a glyph's own rectangle, so old coverage left here would show in the padding
    // around new glyphs.
    Fill(0);
    texture->MarkChanged();
}

}  // namespace Engine
