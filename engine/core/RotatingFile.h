#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace Engine {

/// An append-only text file kept below a size: an append that would pass the limit first
/// renames the file to "<path>.1" (replacing the one kept before) and starts it afresh.
class RotatingFile {
public:
    static constexpr size_t LIMIT = 1024 * 1024;

    RotatingFile() = default;
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    /// Opens `path` for appending; false when it cannot be opened.
    bool Open(std::string path, size_t limit = LIMIT);
    void Close();
    bool IsOpen() const { return file != nullptr; }
    /// Appends and flushes `text`; false when it could not be written.
    bool Append(std::string_view text);

    /// Opens `path`, appends `text` and closes it again.
    static bool AppendOnce(const std::string& path, std::string_view text, size_t limit = LIMIT);

private:
    bool Rotate();

    std::FILE* file = nullptr;
    std::string path;
    size_t limit = LIMIT;
    size_t size = 0;
};

}  // namespace Engine
