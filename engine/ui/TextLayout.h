#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextShaper.h"

namespace Engine {

/// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A glyph placed on its line: the pen position on the baseline, in the rectangle's space.
struct PlacedGlyph {
    glm::vec2 origin{0.0f};
    uint32_t glyph = 0;
    uint32_t cluster = 0;
    uint16_t font = 0;
};

struct TextLayoutSettings {
    float size = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    FontMetrics metrics;
};

/// Breaks shaped text into lines and places its glyphs: lines break after spaces, between
/// ideographs and, when a word is wider than the line, between character clusters; each line
/// is put into visual order by its bidirectional levels and aligned in the rectangle (a line
/// that runs right to left puts left alignment on the right, and right on the left).
class TextLayout {
public:
    /// True when the text at `settings.size` fits the rectangle without splitting a word.
    bool Fits(const ShapedText& text, const Rect& rect, const TextLayoutSettings& settings);
    /// Places every glyph, left to right within each line; returns the number of lines.
    size_t Place(const ShapedText& text, const Rect& rect, const TextLayoutSettings& settings,
                 std::vector<PlacedGlyph>& out);

private:
    struct Line {
        uint32_t begin, end;  // glyphs, trailing spaces left out
        float width;
    };

    /// Fills `lines`; true when a word had to be split.
    bool BreakLines(const ShapedText& text, float size, float maxWidth, bool wrap);
    void EndLine(const ShapedText& text, uint32_t begin, uint32_t end, float size);
    static float LineHeight(const TextLayoutSettings& s) {
        return (s.metrics.ascender - s.metrics.descender + s.metrics.lineGap) * s.size *
               s.lineSpacing;
    }

    std::vector<Line> lines;
    std::vector<uint32_t> order;
    float widest = 0;
};

}  // namespace Engine
