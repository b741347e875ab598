#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Whole-file writes that either replace the target completely or leave it untouched.
class AtomicFile {
public:
    /// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and
    /// syncs the folder. On failure: false, one log line, the old target (if any) intact.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    /// Moves an unreadable `path` aside to "<name>.damaged-<UTC time>" (with "-2", "-3"… when
    /// that name is taken), so that no damaged copy replaces an earlier one. Returns the new
    /// name, or nothing (with one log line) when the move failed.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);
    /// Deletes the temporaries in `folder` that writes left behind when their process was
    /// killed between creating and renaming them; those of live processes stay.
    static void RemoveLeftovers(const std::filesystem::path& folder);
};

/// Limit for ReadFile: player files are small; anything bigger is not ours.
inline constexpr size_t READ_FILE_LIMIT = 16 * 1024 * 1024;

/// The whole file, or nothing when it is missing, unreadable or larger than `maxBytes`;
/// `error` (when given) receives the reason. Logs nothing: callers decide what a miss means.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                    size_t maxBytes = READ_FILE_LIMIT);

}  // namespace Engine
