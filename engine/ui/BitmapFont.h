#pragma once

#include <vector>

#include "engine/ui/Font.h"

namespace Engine {

/// A tiny 5x7 font built into the engine, for when no font file can be loaded: printable
/// ASCII with lower case drawn as upper case; any other character shows as a box.
class BitmapFont final : public Font {
public:
    BitmapFont() : Font("built-in") {}

    bool HasGlyph(char32_t character) const override;
    FontMetrics GetMetrics() const override;
    void Shape(const char32_t* text, size_t length, size_t start, size_t count, uint32_t script,
               bool rightToLeft, std::vector<ShapedGlyph>& out) override;
    bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) override;

private:
    std::vector<uint8_t> scratch;
};

}  // namespace Engine
