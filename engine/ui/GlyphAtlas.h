#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class Font;

/// Where a rendered glyph sits in the atlas (pixels, rows counted from the bottom) and where
/// its bitmap sits relative to the pen (pixels, y up).
struct AtlasGlyph {
    uint16_t x = 0, y = 0, width = 0, height = 0;
    int16_t left = 0, top = 0;
};

/// One texture holding every glyph the interface has drawn, as coverage in the alpha
/// channel (colour channels white). Glyphs are rendered on first use and packed in shelves;
/// a full atlas grows taller, and one at its largest size is emptied, which changes the epoch.
class GlyphAtlas {
public:
    static constexpr int WIDTH = 1024;
    static constexpr int INITIAL_HEIGHT = 256;
    static constexpr int MAX_HEIGHT = 4096;

    GlyphAtlas();

    /// The glyph's place, rendering it on first use. A glyph that cannot be rendered, or is
    /// blank, has width 0.
    const AtlasGlyph& Get(uint16_t fontId, uint32_t glyph, int pixelSize, Font& font);

    const Texture& GetTexture() const { return *texture; }
    /// Converts atlas pixels to texture coordinates.
    glm::vec2 GetUvScale() const;
    /// Changes when the atlas is emptied: every place handed out before is stale.
    uint32_t GetEpoch() const { return epoch; }
    size_t GetGlyphCount() const { return glyphs.size(); }

private:
    struct Shelf {
        int y, height, used;
    };

    bool Allocate(int width, int height, int& x, int& y);
    bool Grow();
    void Clear();
    void Fill(size_t fromRow);

    std::shared_ptr<Texture> texture;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    std::vector<Shelf> shelves;
    int top = 0;
    uint32_t epoch = 1;
};

}  // namespace Engine
