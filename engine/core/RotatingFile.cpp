/*
 * Tracks the open file's length itself and swaps the file for a fresh one when an append would
 * exceed the limit.
 */
#include "engine/core/RotatingFile.h"

#include <utility>

namespace Engine {

RotatingFile::~RotatingFile() {
    Close();
}

bool RotatingFile::Open(std::string filePath, size_t sizeLimit) {
    Close();
    path = std::move(filePath);
    limit = sizeLimit;
    file = std::fopen(path.c_str(), "a");
    // In append mode the position may start at 0, so seek before asking for the length.
    if (!file || std::fseek(file, 0, SEEK_END) != 0) {
        Close();
        return false;
    }
    const long at = std::ftell(file);
    size = at > 0 ? static_cast<size_t>(at) : 0;
    return true;
}

void RotatingFile::Close() {
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
}

bool RotatingFile::Rotate() {
    Close();
    const std::string kept = path + ".1";
    std::rename(path.c_str(), kept.c_str());
    file = std::fopen(path.c_str(), "w");
    size = 0;
    return file != nullptr;
}

bool RotatingFile::Append(std::string_view text) {
    // With limit 100 and size 90, adding 20 rotates first and leaves size 20. An empty file takes
    // text longer than the limit without rotating.
    if (!file || (size > 0 && size + text.size() > limit && !Rotate())) {
        return false;
    }
    const size_t written = std::fwrite(text.data(), 1, text.size(), file);
    size += written;
    return written == text.size() && std::fflush(file) == 0;
}

bool RotatingFile::AppendOnce(const std::string& path, std::string_view text, size_t limit) {
    RotatingFile file;
    return file.Open(path, limit) && file.Append(text);
}

}  // namespace Engine
