/*
 * Loads a clip file whole into memory, checking its size first so that an empty or oversized file
 * is refused without being read.
 */
#include "engine/video/VideoClip.h"

#include <filesystem>

#include "engine/core/Resources.h"

namespace Engine {

std::shared_ptr<VideoClip> VideoClip::ReadFile(const std::string& file, const std::string& name,
                                               std::string& error) {
    // With an error code, file_size reports a missing file here instead of throwing.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read the file";
        return nullptr;
    }
    if (size == 0) {
        error = "empty file";
        return nullptr;
    }
    if (size > MAX_BYTES) {
        error = "file of " + std::to_string(size) + " bytes is over the limit of " +
                std::to_string(MAX_BYTES);
        return nullptr;
    }
    // Can still fail after the size check, for instance when the file may not be opened.
    auto bytes = Resources::ReadFile(file);
    if (!bytes) {
        error = "cannot read the file";
        return nullptr;
    }
    return std::make_shared<VideoClip>(name, std::move(*bytes));
}

}  // namespace Engine
