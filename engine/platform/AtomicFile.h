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
};

/// Limit for ReadFile: player files are small; anything bigger is not ours.
inline constexpr size_t READ_FILE_LIMIT = 16 * 1024 * 1024;

/// The whole file, or nothing when it is missing, unreadable or larger than `maxBytes`;
/// `error` (when given) receives the reason. Logs nothing: callers decide what a miss means.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                    size_t maxBytes = READ_FILE_LIMIT);

}  // namespace Engine
