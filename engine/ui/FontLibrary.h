#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextShaper.h"

struct FT_LibraryRec_;

namespace Engine {

/// The fonts that draw one text, in order of preference: a character takes the first that
/// has it.
struct FontChain {
    static constexpr size_t MAX_FONTS = 8;
    std::array<uint16_t, MAX_FONTS> fonts{};
    size_t count = 0;
};

/// Finds and opens fonts by name, keeps the glyph atlas and the shaping and layout scratch
/// shared by all texts. A name is a file name without extension ("NotoSans-Regular") looked
/// up in each directory in order. Every chain ends with fallback fonts for the scripts the
/// game is translated to; when no font file loads at all, texts use the built-in bitmap
/// font and one error line says so.
class FontLibrary {
public:
    static constexpr const char* DEFAULT_FONT = "NotoSans-Regular";
    /// The fallback that draws Chinese, Japanese and Korean; it is not shipped with the game.
    static constexpr const char* CJK_FONT = "NotoSansCJK-Regular";
    /// Id of the built-in bitmap font.
    static constexpr uint16_t BUILTIN_FONT = 0;

    /// The assets' "Fonts" folder (a relative folder is one of the assets), then the system's
    /// Noto folders (Debian, Android).
    static std::vector<std::string> DefaultDirectories();
    /// The fonts tried after the named one: Latin, Cyrillic and Vietnamese; Thai; Arabic; CJK.
    static std::vector<std::string> DefaultFallbacks();

    explicit FontLibrary(std::vector<std::string> directories = DefaultDirectories(),
                         std::vector<std::string> fallbacks = DefaultFallbacks());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The fonts for a font name ("" is the default font); loads them on first use.
    const FontChain& GetChain(std::string_view name);
    Font& GetFont(uint16_t id) { return *fonts[id]; }
    /// The font file of a name, if one exists in the directories.
    std::string FindFile(std::string_view name) const { return FindFileIn(directories, name); }
    static std::string FindFileIn(const std::vector<std::string>& directories,
                                  std::string_view name);
    /// Whether the default directories hold a font of that name.
    static bool HasDefaultFont(std::string_view name) {
        return !FindFileIn(DefaultDirectories(), name).empty();
    }

    GlyphAtlas& GetAtlas() { return atlas; }
    TextShaper& GetShaper() { return shaper; }
    TextLayout& GetLayout() { return layout; }

private:
    /// Id of the named font, opening it on first use; -1 when it cannot be loaded.
    int Open(std::string_view name);

    FT_LibraryRec_* freetype = nullptr;
    std::vector<std::string> directories;
    std::vector<std::string> fallbacks;
    std::vector<std::unique_ptr<Font>> fonts;
    std::map<std::string, int, std::less<>> opened;
    std::map<std::string, FontChain, std::less<>> chains;
    GlyphAtlas atlas;
    TextShaper shaper;
    TextLayout layout;
    bool reportedNoFont = false;
};

}  // namespace Engine
