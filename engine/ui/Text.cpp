/*
 * Draws a label in stages: text is shaped into glyphs, the glyphs are placed on lines, and quads
 * are built from their atlas images. Populate runs each frame's drawing from the cached quads and
 * calls Rebuild when the key of rectangle, scale, settings and atlas epoch differs. Text and font
 * are not in that key, so changes to them travel through shapeDirty, which also forces reshaping.
 * Shaped advances do not depend on the size, so a resize repeats just the layout and the quads.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/UIDrawWriter.h"

namespace Engine {

void Text::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("wrap", wrap);
    v.Field("bestFit", bestFit);
    v.Field("minFontSize", minFontSize);
    v.Field("maxFontSize", maxFontSize);
    v.Field("lineSpacing", lineSpacing);
    // The visitor gets the text and font members directly, past the setters' comparison, so both
    // are treated as changed.
    cache.shapeDirty = true;
}

void Text::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        cache.shapeDirty = true;
    }
}

void Text::SetFont(std::string name) {
    if (name != font) {
        font = std::move(name);
        cache.shapeDirty = true;
    }
}

Text::Key Text::MakeKey(const Rect& rect, float scale, uint32_t epoch) const {
    return {rect,      scale, fontSize, minFontSize, maxFontSize,
            alignment, wrap,  bestFit,  lineSpacing, epoch};
}

void Text::Populate(UIDrawWriter& w, const Rect& rect, const glm::vec4& color) {
    FontLibrary& fonts = w.Fonts();
    const Key key = MakeKey(rect, w.GetCanvasScale(), fonts.GetAtlas().GetEpoch());
    // The epoch is part of the key because cached quads hold atlas pixel positions, which go stale
    // once the atlas is emptied, even by another label.
    if (cache.shapeDirty || cache.library != &fonts || !(key == cache.key)) {
        Rebuild(fonts, key);
    }
    if (cache.quads.empty()) {
        return;
    }
    const GlyphAtlas& atlas = fonts.GetAtlas();
    const glm::vec2 uvScale = atlas.GetUvScale();
    w.Begin(&atlas.GetTexture(), true);
    for (const Quad& q : cache.quads) {
        const glm::vec2 uvMin = glm::vec2(q.x, q.y) * uvScale;
        const glm::vec2 uvMax = glm::vec2(q.x + q.width, q.y + q.height) * uvScale;
        w.Quad(q.min, q.max, uvMin, uvMax, color);
    }
}

void Text::Rebuild(FontLibrary& fonts, const Key& key) {
    if (cache.shapeDirty || cache.library != &fonts) {
        const FontChain& chain = fonts.GetChain(font);
        fonts.GetShaper().Shape(text, chain, fonts, cache.shaped);
        // Line height follows the first font of the chain, also for glyphs taken from later fonts,
        // so the chain must not be empty.
        cache.metrics = fonts.GetFont(chain.fonts[0]).GetMetrics();
        cache.library = &fonts;
        cache.shapeDirty = false;
    }
    TextLayoutSettings settings;
    settings.size = static_cast<float>(std::max(1, fontSize));
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.metrics = cache.metrics;
    if (bestFit) {
        settings.size = ChooseSize(fonts, settings, key.rect);
    }
    // The search's last probe need not be the chosen size, so the fit is tested again at the final
    // one.
    cache.fits = fonts.GetLayout().Fits(cache.shaped, key.rect, settings);
    cache.lines = fonts.GetLayout().Place(cache.shaped, key.rect, settings, cache.placed);
    cache.size = settings.size;
    BuildQuads(fonts, settings.size, key.scale);
    cache.key = key;
    // Building quads can itself move the epoch on; storing the earlier value would make the next
    // Populate lay everything out again.
    cache.key.atlasEpoch = fonts.GetAtlas().GetEpoch();
    ++cache.layouts;
}

float Text::ChooseSize(FontLibrary& fonts, TextLayoutSettings settings, const Rect& rect) const {
    int low = std::max(1, std::min(minFontSize, maxFontSize)), high = std::max(1, maxFontSize);
    int best = low;
    // Binary search, relying on a text that fits at one size also fitting at smaller ones. With
    // 10..40 and 29 the largest that fits, it tries 25, 33, 29, 31, 30 and returns 29. If nothing
    // fits, best keeps the lower limit.
    while (low <= high) {
        const int mid = (low + high) / 2;
        settings.size = static_cast<float>(mid);
        if (fonts.GetLayout().Fits(cache.shaped, rect, settings)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return static_cast<float>(best);
}

void Text::BuildQuads(FontLibrary& fonts, float size, float scale) {
    GlyphAtlas& atlas = fonts.GetAtlas();
    // Glyphs are fetched at a whole pixel size and scaled back to interface units. Size 40 at
    // scale 1.5 gives 60 pixels and 40/60 units per pixel, so a glyph 30 pixels wide covers 20
    // units.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    const float unitsPerPixel = size / static_cast<float>(pixelSize);
    // Emptying the atlas midway leaves earlier glyphs stale: lay them in once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint32_t epoch = atlas.GetEpoch();
        cache.quads.clear();
        for (const PlacedGlyph& p : cache.placed) {
            const AtlasGlyph& g = atlas.Get(p.font, p.glyph, pixelSize, fonts.GetFont(p.font));
            if (g.width == 0) {
                continue;
            }
            const glm::vec2 min = p.origin + glm::vec2(g.left, g.top - g.height) * unitsPerPixel;
            const glm::vec2 max = min + glm::vec2(g.width, g.height) * unitsPerPixel;
            cache.quads.push_back({min, max, g.x, g.y, g.width, g.height});
        }
        if (atlas.GetEpoch() == epoch) {
            return;
        }
    }
}

}  // namespace Engine
