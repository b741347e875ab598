#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The one way the shipped assets are read. They live in a folder (desktop builds) or in a
/// pack file ending in ".pack" (what an Android package carries: an APK holds no folders
/// the program can open by path). Bytes always come through SDL_RWops, which opens a
/// relative path inside the APK as it opens a file on disk.
class AssetReader {
public:
    /// Assets above this are refused before they are read.
    static constexpr size_t MAX_BYTES = 64u << 20;

    /// A folder, or a pack file; a pack that cannot be read logs one line and holds nothing.
    static void SetRoot(std::string root);
    static const std::string& Root();
    static bool IsPack(std::string_view root);

    /// Whether an asset ("Levels/L01.json", relative to the root) exists.
    static bool Exists(std::string_view name);
    /// The bytes of an asset; nullopt with `error` saying why ("not found", too large…).
    static std::optional<std::string> Read(std::string_view name, std::string& error,
                                           size_t maxBytes = MAX_BYTES);
    /// A file by path, outside the assets (a system font, a downloaded clip), read the same
    /// way and with the same limit.
    static std::optional<std::string> ReadFile(const std::string& path, std::string& error,
                                               size_t maxBytes = MAX_BYTES);
};

}  // namespace Engine
