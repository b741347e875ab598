#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_blob_t;
struct hb_font_t;
struct hb_buffer_t;

namespace Engine {

/// A font file (TrueType, OpenType, a face of a collection): HarfBuzz shapes it, FreeType
/// renders its glyphs.
class OutlineFont final : public Font {
public:
    /// Opens a face of a font file's bytes, which the font keeps; nullptr when they are not a
    /// usable font.
    static std::unique_ptr<OutlineFont> FromBytes(FT_LibraryRec_* freetype, std::string bytes,
                                                  std::string name, int faceIndex = 0);
    /// Opens a face of a font file on the device, mapped rather than read: a system
    /// collection is tens of megabytes of which a game touches little.
    static std::unique_ptr<OutlineFont> FromFile(FT_LibraryRec_* freetype, const std::string& path,
                                                 std::string name, int faceIndex = 0);
    ~OutlineFont() override;

    bool HasGlyph(char32_t character) const override;
    FontMetrics GetMetrics() const override { return metrics; }
    void Shape(const char32_t* text, size_t length, size_t start, size_t count, uint32_t script,
               bool rightToLeft, std::vector<ShapedGlyph>& out) override;
    bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) override;

private:
    OutlineFont(hb_blob_t* file, std::string name) : Font(std::move(name)), file(file) {}
    /// Takes the reference to `file`; nullptr when it holds no usable font.
    static std::unique_ptr<OutlineFont> Open(FT_LibraryRec_* freetype, hb_blob_t* file,
                                             std::string name, int faceIndex);

    // FreeType and HarfBuzz both read the font's bytes where they are, for as long as it lives.
    hb_blob_t* file = nullptr;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    float emPerUnit = 1.0f;
    int pixelSize = 0;
    FontMetrics metrics;
};

}  // namespace Engine
