#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace Engine {

class FontLibrary;
struct FontChain;

/// A text turned into glyphs: paragraphs (split at line feeds) one after the other, each in
/// logical order with its bidirectional levels, ready to be broken into lines.
struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    std::vector<uint32_t> paragraphStarts;  // index of each paragraph's first glyph

    void Clear() {
        glyphs.clear();
        paragraphStarts.clear();
    }
};

/// Shapes UTF-8 text: picks a font per character from a chain, splits paragraphs into runs of
/// one font, script and direction, shapes each run and marks where lines may break.
/// Directions follow a reduced bidirectional algorithm: Hebrew, Arabic and related scripts run
/// right to left, letters and digits left to right, and neutral characters take the
/// direction around them; a paragraph's direction is that of its first strong character.
class TextShaper {
public:
    void Shape(std::string_view utf8, const FontChain& chain, FontLibrary& fonts, ShapedText& out);

private:
    struct CharInfo {
        uint32_t script = 0;
        uint16_t font = 0;
        uint8_t direction = 0;  // Strong left, strong right or neutral, then resolved
        uint8_t level = 0;
        bool mark = false;
        bool strong = false;  // a letter or digit
        bool space = false;
        bool breakAfter = false;
    };

    void ShapeParagraph(size_t begin, size_t end, const FontChain& chain, FontLibrary& fonts,
                        ShapedText& out);
    void ResolveDirections(size_t n);
    void ResolveScripts(size_t n);
    void PickFonts(size_t n, const FontChain& chain, FontLibrary& fonts);
    void MarkBreaks(size_t n);

    std::vector<char32_t> text;
    const char32_t* paragraph = nullptr;
    std::vector<CharInfo> info;
};

}  // namespace Engine
