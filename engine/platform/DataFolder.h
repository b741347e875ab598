#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

/// The folder that holds the player's files: the save, settings, the log, downloads.
class DataFolder {
public:
    /// Resolves the folder (`commandLineDir` > FROSTING_DATA_DIR > SDL's pref path for
    /// Orvo/Frosting) and creates it; false, with one log line, when it cannot be created.
    static bool Initialize(std::string_view commandLineDir = {});
    /// The folder; resolves it without a command-line choice on first use.
    static std::filesystem::path Get();
    /// `name` (relative, e.g. "save.dat" or "MiniXPromo/list.json") inside the folder;
    /// nothing, with one warning, for an empty or absolute name or one with a ".." part.
    static std::optional<std::filesystem::path> Path(std::string_view name);
    /// True when `name` stays inside the folder (what Path checks).
    static bool IsSafeName(std::string_view name);
};

}  // namespace Engine
