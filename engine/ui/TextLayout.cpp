/*
 * Breaks shaped glyphs into lines greedily, then either measures the result (Fits) or positions it
 * (Place). Both start with BreakLines, which overwrites the shared lines and widest, so neither
 * depends on an earlier call and a Place needs no Fits before it. Advances are stored per unit of
 * font size and multiplied by the size here, which lets one shaped text be tried at many sizes.
 * The y axis points up, so later lines have smaller baselines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

// Slack for rounding, so that a line exactly as wide as the rectangle neither wraps nor counts as
// overflowing.
constexpr float EPSILON = 1e-3f;

}  // namespace

void TextLayout::EndLine(const ShapedText& text, uint32_t begin, uint32_t end, float size) {
    // Trailing spaces would shift centred and right-aligned lines. A line of nothing but spaces
    // ends up empty with width 0, yet still takes up its height.
    while (end > begin && (text.glyphs[end - 1].flags & GLYPH_WHITESPACE)) {
        --end;
    }
    float width = 0;
    for (uint32_t g = begin; g < end; ++g) {
        width += text.glyphs[g].advance * size;
    }
    lines.push_back({begin, end, width});
    widest = std::max(widest, width);
}

bool TextLayout::BreakLines(const ShapedText& text, float size, float maxWidth, bool wrap) {
    lines.clear();
    widest = 0;
    bool splitWord = false;
    const auto& glyphs = text.glyphs;
    for (size_t p = 0; p < text.paragraphStarts.size(); ++p) {
        const uint32_t begin = text.paragraphStarts[p];
        const uint32_t end = p + 1 < text.paragraphStarts.size()
                                 ? text.paragraphStarts[p + 1]
                                 : static_cast<uint32_t>(glyphs.size());
        uint32_t lineStart = begin, lastBreak = begin;
        float width = 0;
        for (uint32_t g = begin; g < end; ++g) {
            const ShapedGlyph& glyph = glyphs[g];
            const float advance = glyph.advance * size;
            if (g > lineStart && (glyph.flags & GLYPH_BREAK_BEFORE)) {
                lastBreak = g;
            }
            // Spaces may hang over the edge without starting a new line, but their advance still
            // counts, so the word after them wraps. The first glyph of a line is exempt, or a too
            // narrow rectangle would produce empty lines.
            if (wrap && g > lineStart && !(glyph.flags & GLYPH_WHITESPACE) &&
                width + advance > maxWidth + EPSILON) {
                uint32_t at = lastBreak;
                if (at <= lineStart) {
                    // A word wider than the line: split it before this character cluster.
                    at = g;
                    // Stepping back keeps the glyphs of one cluster together. If the cluster began
                    // the line, at equals lineStart and the line is left to overflow.
                    while (at > lineStart && !(glyphs[at].flags & GLYPH_CLUSTER_START)) {
                        --at;
                    }
                    splitWord = splitWord || at > lineStart;
                }
                if (at > lineStart) {
                    EndLine(text, lineStart, at, size);
                    lineStart = lastBreak = at;
                    width = 0;
                    // Glyphs from the break up to g move to the new line, so their width is summed
                    // again. With advances of 1 and a limit of 10, four letters, a space and six
                    // letters overflow at glyph 10: the first line is 0..5, trimmed to width 4,
                    // and the second restarts with width 5 before glyph 10 is added.
                    for (uint32_t k = at; k < g; ++k) {
                        width += glyphs[k].advance * size;
                    }
                }
            }
            width += advance;
        }
        // Closes the paragraph's last line; an empty paragraph also gets its line here, which
        // keeps blank lines visible.
        EndLine(text, lineStart, end, size);
    }
    return splitWord;
}

bool TextLayout::Fits(const ShapedText& text, const Rect& rect, const TextLayoutSettings& s) {
    const bool splitWord = BreakLines(text, s.size, rect.width, s.wrap);
    const float height = static_cast<float>(lines.size()) * LineHeight(s);
    // The width test is still needed without a split word: it catches unwrapped lines and a single
    // cluster wider than the rectangle.
    return !splitWord && height <= rect.height + EPSILON && widest <= rect.width + EPSILON;
}

size_t TextLayout::Place(const ShapedText& text, const Rect& rect, const TextLayoutSettings& s,
                         std::vector<PlacedGlyph>& out) {
    out.clear();
    BreakLines(text, s.size, rect.width, s.wrap);
    // TextAnchor lists three columns per row, so its order matters here: MiddleRight is 5, giving
    // column 2 and row 1.
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    const float lineHeight = LineHeight(s);
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    // Top edge of the text block. For a rectangle from 0 to 100 and a block 40 high it is 100, 70
    // or 40 for the upper, middle and lower rows.
    const float top = row == 0   ? rect.y + rect.height
                      : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                                 : rect.y + blockHeight;
    // Each line's glyph box sits in the middle of its slot.
    const float firstBaseline =
        top - (lineHeight - (s.metrics.ascender - s.metrics.descender) * s.size) * 0.5f -
        s.metrics.ascender * s.size;

    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        order.clear();
        uint8_t maxLevel = 0, minLevel = line.end > line.begin ? UINT8_MAX : 0;
        for (uint32_t g = line.begin; g < line.end; ++g) {
            order.push_back(g);
            maxLevel = std::max(maxLevel, text.glyphs[g].level);
            minLevel = std::min(minLevel, text.glyphs[g].level);
        }
        // From the highest level down to 1, reverse every stretch at that level or above.
        for (int level = maxLevel; level >= 1; --level) {
            for (size_t i = 0; i < order.size();) {
                if (text.glyphs[order[i]].level < level) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < order.size() && text.glyphs[order[j]].level >= level) {
                    ++j;
                }
                std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                             order.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        }
        // A right-to-left line starts at the right: left and right alignment swap sides.
        const int side = minLevel % 2 == 1 ? 2 - column : column;
        float pen = side == 0   ? rect.x
                    : side == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                : rect.x + rect.width - line.width;
        const float baseline = firstBaseline - static_cast<float>(l) * lineHeight;
        for (uint32_t g : order) {
            const ShapedGlyph& glyph = text.glyphs[g];
            out.push_back({{pen + glyph.offset.x * s.size, baseline + glyph.offset.y * s.size},
                           glyph.glyph,
                           glyph.cluster,
                           glyph.font});
            pen += glyph.advance * s.size;
        }
    }
    return lines.size();
}

}  // namespace Engine
