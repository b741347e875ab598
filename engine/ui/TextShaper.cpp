/*
 * Turns UTF-8 into glyphs that TextLayout can break into lines. Shape decodes the whole text and
 * hands each stretch between line feeds to ShapeParagraph, which fills one CharInfo per character,
 * shapes runs of equal font, script and level, and carries the break marks over to the glyphs.
 * ResolveDirections must come before PickFonts and MarkBreaks, which read the mark, strong and
 * space flags it sets. `paragraph` points into `text`, so `text` must not change while a paragraph
 * is being shaped.
 */
#include "engine/ui/TextShaper.h"

#include <hb.h>

#include "engine/ui/FontLibrary.h"

namespace Engine {
namespace {

enum Direction : uint8_t { LEFT, RIGHT, NEUTRAL };

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Decodes UTF-8; broken sequences become U+FFFD, tabs and other controls spaces, CR goes.
void DecodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // Continuation bytes (10xxxxxx) and leads from 0xF8 up give -1, which makes the sequence
        // invalid.
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // Keeps the payload bits of the lead; the loop below adds six per continuation byte. E2 82
        // AC gives 0x2, 0x82, then 0x20AC.
        char32_t c = extra == 0   ? lead
                     : extra == 1 ? lead & 0x1F
                     : extra == 2 ? lead & 0x0F
                                  : lead & 0x07;
        // All continuation bytes must lie inside the string, which is settled before the loop
        // reads them.
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < s.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; valid && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            valid = (b & 0xC0) == 0x80;
            c = (c << 6) | (b & 0x3F);
        }
        constexpr char32_t MIN_OF[4] = {0, 0x80, 0x800, 0x10000};
        // Testing `valid` first keeps an `extra` of -1 from indexing MIN_OF. The rest rejects
        // overlong forms, surrogates and values past U+10FFFF: C0 80 decodes to 0, below the
        // minimum of 0x80.
        valid = valid && c >= MIN_OF[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        // A broken sequence advances by one byte only, so decoding picks up again at the next good
        // lead byte.
        i += valid ? static_cast<size_t>(extra) + 1 : 1;
        if (!valid) {
            c = REPLACEMENT;
        } else if (c == '\r') {
            continue;
        } else if (c < 0x20 && c != '\n') {
            c = ' ';
        }
        out.push_back(c);
    }
}

// The two ranges cut out are the Arabic-Indic digits, which run left to right even inside
// right-to-left text.
bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF && !(c >= 0x0660 && c <= 0x0669) &&
            !(c >= 0x06F0 && c <= 0x06F9)) ||
           (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

/// Han, kana and Hangul: a line may break between any two of them.
bool IsIdeographic(char32_t c) {
    // The first range also takes in CJK punctuation such as U+3001, which is why MarkBreaks asks
    // IsClosing and IsOpening as well.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

/// Characters that never start a line (closing marks, small kana, full stops).
bool IsClosing(char32_t c) {
    switch (c) {
        case ')':
        case ']':
        case '}':
        case '.':
        case ',':
        case '!':
        case '?':
        case ':':
        case ';':
        case 0x3001:
        case 0x3002:
        case 0x3009:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x3015:
        case 0x30FC:
        case 0xFF01:
        case 0xFF09:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF1F:
        case 0xFF5D:
            return true;
        default:
            return false;
    }
}

/// Characters that never end a line (opening brackets).
bool IsOpening(char32_t c) {
    switch (c) {
        case '(':
        case '[':
        case '{':
        case 0x3008:
        case 0x300A:
        case 0x300C:
        case 0x300E:
        case 0x3010:
        case 0x3014:
        case 0xFF08:
        case 0xFF5B:
            return true;
        default:
            return false;
    }
}

// The no-break space U+00A0 is left out, so it is not treated as a space when breaking or trimming
// lines.
bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

}  // namespace

void TextShaper::Shape(std::string_view utf8, const FontChain& chain, FontLibrary& fonts,
                       ShapedText& out) {
    out.Clear();
    DecodeUtf8(utf8, text);
    size_t begin = 0;
    // Running one step past the end closes the last paragraph. Empty text gives one empty
    // paragraph, and "a\n" gives two.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            ShapeParagraph(begin, i, chain, fonts, out);
            begin = i + 1;
        }
    }
}

void TextShaper::ShapeParagraph(size_t begin, size_t end, const FontChain& chain,
                                FontLibrary& fonts, ShapedText& out) {
    // Recorded before the early return, so that an empty paragraph still becomes a blank line in
    // the layout.
    out.paragraphStarts.push_back(static_cast<uint32_t>(out.glyphs.size()));
    const size_t n = end - begin;
    if (n == 0) {
        return;
    }
    paragraph = text.data() + begin;
    info.assign(n, CharInfo{});
    ResolveDirections(n);
    ResolveScripts(n);
    PickFonts(n, chain, fonts);
    MarkBreaks(n);

    const size_t first = out.glyphs.size();
    // A run ends where font, script or level changes, or at i == n, which flushes the last one.
    // Fonts 0 0 1 give the runs [0, 2) and [2, 3).
    for (size_t runStart = 0, i = 1; i <= n; ++i) {
        const CharInfo& a = info[runStart];
        if (i < n && info[i].font == a.font && info[i].script == a.script &&
            info[i].level == a.level) {
            continue;
        }
        const size_t from = out.glyphs.size();
        fonts.GetFont(a.font).Shape(paragraph, n, runStart, i - runStart, a.script, a.level & 1,
                                    out.glyphs);
        for (size_t g = from; g < out.glyphs.size(); ++g) {
            out.glyphs[g].font = a.font;
            out.glyphs[g].level = a.level;
        }
        runStart = i;
    }
    uint32_t previous = UINT32_MAX;
    for (size_t g = first; g < out.glyphs.size(); ++g) {
        ShapedGlyph& glyph = out.glyphs[g];
        // The cluster indexes `info`, so it is clamped to the paragraph's last character.
        const uint32_t c = glyph.cluster < n ? glyph.cluster : static_cast<uint32_t>(n - 1);
        uint8_t flags = info[c].space ? GLYPH_WHITESPACE : 0;
        // Only the first glyph of a cluster may carry a break, which keeps a base and its marks on
        // one line. In "a b" the space at 1 has breakAfter, so the glyph of cluster 2 gets
        // GLYPH_BREAK_BEFORE.
        if (c != previous) {
            flags |= GLYPH_CLUSTER_START;
            if (c > 0 && info[c - 1].breakAfter) {
                flags |= GLYPH_BREAK_BEFORE;
            }
        }
        glyph.flags = flags;
        previous = c;
    }
}

void TextShaper::ResolveDirections(size_t n) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    int paragraphDirection = -1;
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = paragraph[i];
        CharInfo& ci = info[i];
        ci.space = IsSpace(c);
        switch (hb_unicode_general_category(unicode, c)) {
            case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
            case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
            case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
                ci.mark = true;
                // The copied direction may still be NEUTRAL; the mark is then resolved with the
                // neutral run it belongs to.
                ci.direction = i > 0 ? info[i - 1].direction : uint8_t{NEUTRAL};
                break;
            case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
            case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
            case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
            case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
            case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
                ci.direction = IsRightToLeft(c) ? uint8_t{RIGHT} : uint8_t{LEFT};
                ci.strong = true;
                if (paragraphDirection < 0) {
                    paragraphDirection = ci.direction;
                }
                break;
            case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
                // Digits read left to right but do not decide the paragraph's direction.
                ci.direction = LEFT;
                ci.strong = true;
                break;
            default:
                // Other characters of right-to-left blocks take that direction but are not strong,
                // so they do not decide the paragraph's.
                ci.direction = IsRightToLeft(c) ? uint8_t{RIGHT} : uint8_t{NEUTRAL};
                break;
        }
    }
    const uint8_t base = paragraphDirection == RIGHT ? uint8_t{RIGHT} : uint8_t{LEFT};
    // A neutral run takes the direction of its neighbours when they agree, else the paragraph's.
    for (size_t i = 0; i < n;) {
        if (info[i].direction != NEUTRAL) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && info[j].direction == NEUTRAL) {
            ++j;
        }
        // Everything before i is already resolved, so `before` is LEFT or RIGHT. A space between
        // Hebrew and Latin letters finds them disagreeing and takes `base`.
        const uint8_t before = i > 0 ? info[i - 1].direction : base;
        const uint8_t after = j < n ? info[j].direction : base;
        for (size_t k = i; k < j; ++k) {
            info[k].direction = before == after ? before : base;
        }
        i = j;
    }
    for (size_t i = 0; i < n; ++i) {
        const bool right = info[i].direction == RIGHT;
        // Odd levels run right to left, even ones left to right. Left-to-right text in a
        // right-to-left paragraph gets 2 rather than 0, so that Place reverses it twice and it
        // stays readable.
        info[i].level = base == RIGHT ? (right ? 1 : 2) : (right ? 1 : 0);
    }
}

// Common and inherited characters continue the script before them, so spaces and punctuation do
// not cut runs. Script 0 means that none has been seen yet.
void TextShaper::ResolveScripts(size_t n) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    uint32_t current = 0;
    for (size_t i = 0; i < n; ++i) {
        const hb_script_t s = hb_unicode_script(unicode, paragraph[i]);
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) {
            info[i].script = current;
        } else {
            info[i].script = current = static_cast<uint32_t>(s);
        }
    }
    // Leading common characters take the first real script.
    uint32_t first = current ? current : static_cast<uint32_t>(HB_SCRIPT_LATIN);
    for (size_t i = 0; i < n && info[i].script == 0; ++i) {
        for (size_t j = i; j < n; ++j) {
            if (info[j].script) {
                first = info[j].script;
                break;
            }
        }
        info[i].script = first;
    }
}

void TextShaper::PickFonts(size_t n, const FontChain& chain, FontLibrary& fonts) {
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = paragraph[i];
        CharInfo& ci = info[i];
        // Marks stay with their base; neutral characters with the font before them.
        if (i > 0 && (ci.mark || (!ci.strong && fonts.GetFont(info[i - 1].font).HasGlyph(c)))) {
            ci.font = info[i - 1].font;
            continue;
        }
        // Used when no font in the chain has the character; the chain must therefore hold at least
        // one font.
        ci.font = chain.fonts[0];
        for (size_t k = 0; k < chain.count; ++k) {
            if (fonts.GetFont(chain.fonts[k]).HasGlyph(c)) {
                ci.font = chain.fonts[k];
                break;
            }
        }
    }
}

void TextShaper::MarkBreaks(size_t n) {
    // The last character gets no mark, since the paragraph's end closes the line anyway.
    for (size_t i = 0; i + 1 < n; ++i) {
        const char32_t c = paragraph[i], next = paragraph[i + 1];
        // Only the last of several spaces allows a break, so the next line starts with the word:
        // in "a  b" that is index 2.
        const bool afterSpaces = info[i].space && !info[i + 1].space;
        // One ideographic neighbour is enough, so a line may also break between a Han character
        // and a Latin letter.
        const bool ideographic = (IsIdeographic(c) || IsIdeographic(next)) && !info[i].space &&
                                 !info[i + 1].space && !info[i + 1].mark && !IsClosing(next) &&
                                 !IsOpening(c);
        const bool afterHyphen = c == '-' && !info[i + 1].space;
        info[i].breakAfter = afterSpaces || ideographic || afterHyphen;
    }
}

}  // namespace Engine
