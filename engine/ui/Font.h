#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Vertical measures of a font, in ems (fractions of the font size).
struct FontMetrics {
    float ascender = 0.8f;
    float descender = -0.2f;  // below the baseline: negative
    float lineGap = 0.0f;
};

/// Bits of ShapedGlyph::flags.
enum GlyphFlag : uint8_t {
    GLYPH_BREAK_BEFORE = 1,   // a line may start here
    GLYPH_WHITESPACE = 2,     // dropped at the end of a line
    GLYPH_CLUSTER_START = 4,  // the first glyph of its character cluster
};

/// One glyph out of shaping, in logical order, with measures in ems.
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;  // index of its first character within the paragraph
    float advance = 0;
    glm::vec2 offset{0.0f};
    uint16_t font = 0;
    uint8_t level = 0;  // bidirectional level: even left to right, odd right to left
    uint8_t flags = 0;
};

/// A glyph's coverage bitmap (rows top to bottom) and its place relative to the pen.
struct GlyphBitmap {
    int width = 0, height = 0, pitch = 0;
    int left = 0, top = 0;  // pixels from the pen to the bitmap's left and top edges
    const uint8_t* coverage = nullptr;
};

/// A typeface that can tell which characters it has, shape runs of text and render glyphs.
class Font {
public:
    explicit Font(std::string name) : name(std::move(name)) {}
    virtual ~Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& GetName() const { return name; }

    virtual bool HasGlyph(char32_t character) const = 0;
    virtual FontMetrics GetMetrics() const = 0;
    /// Appends the glyphs of text[start, start + count) in logical order; the whole paragraph
    /// `text` gives the shaping context. `script` is a four-letter ISO 15924 tag.
    virtual void Shape(const char32_t* text, size_t length, size_t start, size_t count,
                       uint32_t script, bool rightToLeft, std::vector<ShapedGlyph>& out) = 0;
    /// Renders a glyph at a pixel size; the bitmap stays valid until the next call.
    virtual bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) = 0;

private:
    std::string name;
};

}  // namespace Engine
