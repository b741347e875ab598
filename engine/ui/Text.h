#pragma once

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextShaper.h"

namespace Engine {

class FontLibrary;

/// A label: UTF-8 text shaped with HarfBuzz (any script the fonts cover, right-to-left
/// included), broken into lines that fit the rectangle, aligned and drawn from the glyph
/// atlas. With `bestFit` the size is the largest of minFontSize..maxFontSize at which the
/// text fits without splitting words. The glyphs are laid out again only when the text,
/// font, a size setting, the rectangle or the screen scale changes.
class Text final : public Graphic {
public:
    Text() = default;

    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 40;
    float lineSpacing = 1.0f;

    void VisitFields(FieldVisitor& v) override;
    void Populate(UIDrawWriter& writer, const Rect& rect, const glm::vec4& vertexColor) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// The font name: a font file name without extension ("NotoSans-Bold").
    const std::string& GetFont() const { return font; }
    void SetFont(std::string name);

    /// The size of the last layout (under best fit, the size chosen).
    float GetResolvedFontSize() const { return cache.size; }
    /// The glyphs of the last layout, left to right within each line.
    const std::vector<PlacedGlyph>& GetGlyphs() const { return cache.placed; }
    size_t GetLineCount() const { return cache.lines; }
    /// Whether the last layout kept inside the rectangle without splitting a word (under best
    /// fit, false only when even the smallest size overflows).
    bool Fits() const { return cache.fits; }
    /// How many times this text has been laid out.
    int GetLayoutCount() const { return cache.layouts; }

private:
    struct Key {
        Rect rect;
        float scale = 0;
        int fontSize = 0, minFontSize = 0, maxFontSize = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false, bestFit = false;
        float lineSpacing = 0;
        uint32_t atlasEpoch = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Quad {
        glm::vec2 min, max;
        uint16_t x, y, width, height;  // atlas pixels
    };
    /// Laid-out state.
    struct Cache {
        ShapedText shaped;
        FontMetrics metrics;
        std::vector<PlacedGlyph> placed;
        std::vector<Quad> quads;
        Key key;
        const FontLibrary* library = nullptr;
        bool shapeDirty = true;
        bool fits = true;
        float size = 0;
        size_t lines = 0;
        int layouts = 0;
    };

    Key MakeKey(const Rect& rect, float scale, uint32_t epoch) const;
    void Rebuild(FontLibrary& fonts, const Key& key);
    float ChooseSize(FontLibrary& fonts, TextLayoutSettings settings, const Rect& rect) const;
    void BuildQuads(FontLibrary& fonts, float size, float scale);

    std::string text;
    std::string font;
    Cache cache;
};

}  // namespace Engine
