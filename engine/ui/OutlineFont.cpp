/*
 * Wraps one face of a font file for two libraries that read the same bytes: HarfBuzz turns text
 * into positioned glyphs, FreeType turns glyph ids into coverage bitmaps. FromBytes and FromFile
 * each produce a blob and pass it to Open, which builds both views of the face. Shape reports
 * advances and offsets in ems, independent of pixel size, while Rasterize works at a given pixel
 * size and remembers the last one set on the face.
 */
#include "engine/ui/OutlineFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>

namespace Engine {

std::unique_ptr<OutlineFont> OutlineFont::FromBytes(FT_LibraryRec_* freetype, std::string bytes,
                                                    std::string name, int faceIndex) {
    // The blob points into this string rather than copying it, so the string lives on the heap at
    // a fixed address and is deleted by the callback when the blob's last reference goes.
    auto* kept = new std::string(std::move(bytes));
    hb_blob_t* file = hb_blob_create_or_fail(
        kept->data(), static_cast<unsigned>(kept->size()), HB_MEMORY_MODE_READONLY, kept,
        [](void* owned) { delete static_cast<std::string*>(owned); });
    if (!file) {
        delete kept;  // HarfBuzz calls no destroy when it fails
        return nullptr;
    }
    return Open(freetype, file, std::move(name), faceIndex);
}

std::unique_ptr<OutlineFont> OutlineFont::FromFile(FT_LibraryRec_* freetype,
                                                   const std::string& path, std::string name,
                                                   int faceIndex) {
    hb_blob_t* file = hb_blob_create_from_file_or_fail(path.c_str());
    return file ? Open(freetype, file, std::move(name), faceIndex) : nullptr;
}

std::unique_ptr<OutlineFont> OutlineFont::Open(FT_LibraryRec_* freetype, hb_blob_t* file,
                                               std::string name, int faceIndex) {
    // From here the font owns the blob reference, so each early return below releases it through
    // the destructor.
    std::unique_ptr<OutlineFont> font(new OutlineFont(file, std::move(name)));
    unsigned size = 0;
    const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &size));
    if (!freetype || FT_New_Memory_Face(freetype, data, static_cast<FT_Long>(size), faceIndex,
                                        &font->face) != 0) {
        // Leaves the destructor no face to close.
        font->face = nullptr;
        return nullptr;
    }
    // Bitmap-only faces are refused, and a zero em size would break the division for the metrics
    // below.
    if (!FT_IS_SCALABLE(font->face) || font->face->units_per_EM == 0) {
        return nullptr;
    }
    hb_face_t* hbFace = hb_face_create(file, static_cast<unsigned>(faceIndex));
    const int upem = static_cast<int>(hb_face_get_upem(hbFace));
    font->shaper = hb_font_create(hbFace);
    // The HarfBuzz font holds its own reference to the face, so only the local one is dropped.
    hb_face_destroy(hbFace);
    // With the scale equal to the units per em, HarfBuzz returns positions in font units, and
    // emPerUnit turns them into ems: at 1000 units per em an advance of 600 becomes 0.6.
    hb_font_set_scale(font->shaper, upem, upem);
    font->buffer = hb_buffer_create();
    font->emPerUnit = 1.0f / static_cast<float>(upem);

    const FT_FaceRec_& f = *font->face;
    const float unit = 1.0f / static_cast<float>(f.units_per_EM);
    font->metrics.ascender = static_cast<float>(f.ascender) * unit;
    font->metrics.descender = static_cast<float>(f.descender) * unit;
    // The descender is negative below the baseline. With 1000 units per em, ascender 800,
    // descender -200 and height 1200, the gap is 1200 - 1000 = 200 units, or 0.2 em; a height
    // smaller than the span gives 0.
    font->metrics.lineGap =
        std::max(0.0f, static_cast<float>(f.height - (f.ascender - f.descender)) * unit);
    return font;
}

OutlineFont::~OutlineFont() {
    if (buffer) {
        hb_buffer_destroy(buffer);
    }
    if (shaper) {
        hb_font_destroy(shaper);
    }
    if (face) {
        FT_Done_Face(face);
    }
    // Released last because the face reads the blob's memory until it is closed.
    hb_blob_destroy(file);
}

bool OutlineFont::HasGlyph(char32_t character) const {
    // Index 0 is the font's missing-glyph entry, so it means the character is not covered.
    return FT_Get_Char_Index(face, character) != 0;
}

void OutlineFont::Shape(const char32_t* text, size_t length, size_t start, size_t count,
                        uint32_t script, bool rightToLeft, std::vector<ShapedGlyph>& out) {
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text plus the range to shape, so letters at the run's edges can join
    // according to their neighbours. Clusters therefore index the whole text: a run starting at 10
    // has clusters from 10 up.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text), static_cast<int>(length),
                        static_cast<unsigned>(start), static_cast<int>(count));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(script));
    hb_buffer_set_language(buffer, hb_language_get_default());
    hb_shape(shaper, buffer, nullptr, 0);

    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
    // Glyphs are appended to what out already holds; this marks where the run begins, so the
    // reversal below leaves earlier runs alone.
    const size_t first = out.size();
    for (unsigned i = 0; i < n; ++i) {
        ShapedGlyph g;
        g.glyph = info[i].codepoint;
        g.cluster = info[i].cluster;
        g.advance = static_cast<float>(pos[i].x_advance) * emPerUnit;
        g.offset = {static_cast<float>(pos[i].x_offset) * emPerUnit,
                    static_cast<float>(pos[i].y_offset) * emPerUnit};
        out.push_back(g);
    }
    // Right-to-left runs come out in visual order; the layout wants logical order.
    if (rightToLeft) {
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    }
}

bool OutlineFont::Rasterize(uint32_t glyph, int size, GlyphBitmap& out) {
    if (size != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
            return false;
        }
        // Recorded only after FreeType accepted the size, so a failed change is tried again on the
        // next call.
        pixelSize = size;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    // Only 8-bit coverage is accepted; a blank glyph has no rows, so its pixel mode does not
    // matter and it succeeds with an empty bitmap.
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && slot->bitmap.rows > 0) {
        return false;
    }
    out.width = static_cast<int>(slot->bitmap.width);
    out.height = static_cast<int>(slot->bitmap.rows);
    out.pitch = slot->bitmap.pitch;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // Points into the face's glyph slot, which the next glyph load on this face overwrites, so the
    // caller must use or copy the pixels before then.
    out.coverage = slot->bitmap.buffer;
    return true;
}

}  // namespace Engine
