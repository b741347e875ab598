/*
 * Looks fonts up by name, opens each at most once and builds the ordered list of font ids that
 * draws a text. GetChain is the entry point: it opens the requested name and then the fallbacks
 * through Open, which finds a file with FindFileIn and hands it to OpenFont. An id is an index
 * into the shared fonts vector, so entries are only appended while the library lives. Results,
 * failed lookups included, are cached by name.
 */
#include "engine/ui/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/ranges.h>

#include <filesystem>

#include "engine/core/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/OutlineFont.h"

namespace Engine {

namespace {

// A relative folder is one of the assets; an absolute one is the device's.
bool IsAssetFolder(std::string_view directory) {
    return !directory.empty() && directory.front() != '/';
}

bool FontExists(const std::string& file, bool asset) {
    // The error_code overload reports a failed query as false instead of throwing.
    std::error_code ec;
    return asset ? AssetReader::Exists(file) : std::filesystem::is_regular_file(file, ec);
}

// A shipped font is read through the asset reader; the device's are mapped where they are.
// nullptr with one error line when the file cannot be used.
std::unique_ptr<OutlineFont> OpenFont(FT_LibraryRec_* freetype, const std::string& file,
                                      std::string name) {
    std::string error = "not a usable font file";
    std::unique_ptr<OutlineFont> font;
    // The path starts with the directory it was found in, so this test gives the same answer as
    // the one made on the directory in FindFileIn. Even an empty directory agrees, since its paths
    // begin with the slash.
    if (!IsAssetFolder(file)) {
        font = OutlineFont::FromFile(freetype, file, std::move(name));
    } else if (auto bytes = AssetReader::Read(file, error)) {
        font = OutlineFont::FromBytes(freetype, std::move(*bytes), std::move(name));
    }
    if (!font) {
        Log::Error("UI: {}: {}", file, error);
    }
    return font;
}

}  // namespace

std::vector<std::string> FontLibrary::DefaultDirectories() {
    return {"Fonts", "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
            "/system/fonts"};
}

std::vector<std::string> FontLibrary::DefaultFallbacks() {
    return {"NotoSans-Regular", "NotoSansThai-Regular", "NotoSansArabic-Regular", CJK_FONT};
}

FontLibrary::FontLibrary(std::vector<std::string> directories, std::vector<std::string> fallbacks)
    : directories(std::move(directories)), fallbacks(std::move(fallbacks)) {
    // Must come first: its index, 0, is what BUILTIN_FONT refers to.
    fonts.push_back(std::make_unique<BitmapFont>());
    if (FT_Init_FreeType(&freetype) != 0) {
        freetype = nullptr;
        Log::Error("UI: FreeType could not start; texts use the built-in bitmap font");
        // Keeps GetChain from logging a second error for the same cause.
        reportedNoFont = true;
    }
}

FontLibrary::~FontLibrary() {
    // Faces have to be closed before the FreeType library that owns them, but members are
    // destroyed only after this body has run, so the fonts are released by hand.
    fonts.clear();
    if (freetype) {
        FT_Done_FreeType(freetype);
    }
}

std::string FontLibrary::FindFileIn(const std::vector<std::string>& directories,
                                    std::string_view name) {
    // Directory order outranks extension order: a .ttc in the first directory wins over a .ttf in
    // the second.
    for (const std::string& dir : directories) {
        for (const char* ext : {".ttf", ".otf", ".ttc"}) {
            std::string path = dir + "/" + std::string(name) + ext;
            if (FontExists(path, IsAssetFolder(dir))) {
                return path;
            }
        }
    }
    return {};
}

int FontLibrary::Open(std::string_view name) {
    if (auto it = opened.find(name); it != opened.end()) {
        return it->second;
    }
    int id = -1;
    // Without FreeType the path stays empty, so each name resolves to -1 and no file is searched
    // for.
    const std::string path = freetype ? FindFile(name) : std::string();
    if (auto font = path.empty() ? nullptr : OpenFont(freetype, path, std::string(name))) {
        id = static_cast<int>(fonts.size());
        fonts.push_back(std::move(font));
    }
    // A failure is stored as -1 too, so a missing font costs one search and is not looked for
    // again.
    opened.emplace(std::string(name), id);
    return id;
}

const FontChain& FontLibrary::GetChain(std::string_view requested) {
    const std::string_view name = requested.empty() ? std::string_view(DEFAULT_FONT) : requested;
    if (auto it = chains.find(name); it != chains.end()) {
        return it->second;
    }
    FontChain chain;
    // Skips fonts that failed to open, repeats and whatever exceeds MAX_FONTS. With the default
    // font requested and opened as id 1, the first default fallback has the same name, yields 1
    // again and is dropped.
    auto add = [&chain](int id) {
        if (id < 0 || chain.count == FontChain::MAX_FONTS) {
            return;
        }
        for (size_t i = 0; i < chain.count; ++i) {
            if (chain.fonts[i] == id) {
                return;
            }
        }
        chain.fonts[chain.count++] = static_cast<uint16_t>(id);
    };
    const int own = Open(name);
    add(own);
    for (const std::string& fallback : fallbacks) {
        add(Open(fallback));
    }
    if (chain.count == 0) {
        chain.fonts[chain.count++] = BUILTIN_FONT;
        if (!reportedNoFont) {
            reportedNoFont = true;
            Log::Error("UI: no font file found in {}; texts use the built-in bitmap font",
                       fmt::join(directories, ", "));
        }
    } else if (own < 0) {
        Log::Warning("UI: font {} not found; using {}", name, fonts[chain.fonts[0]]->GetName());
    }
    // Map nodes do not move on insertion and no chain is erased, so the returned reference stays
    // valid as long as the library.
    return chains.emplace(std::string(name), chain).first->second;
}

}  // namespace Engine
