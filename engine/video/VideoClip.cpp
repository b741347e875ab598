/*
 * Loads a clip's bytes from a file or a shipped asset. Both paths pass the same size limit to
 * AssetReader and hand the result to FromBytes, which returns a clip or nullptr.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/AssetReader.h"

namespace Engine {
namespace {

std::shared_ptr<VideoClip> FromBytes(std::optional<std::string> bytes, const std::string& name,
                                     std::string& error) {
    if (!bytes) {
        return nullptr;  // the reader said why
    }
    // A read can succeed and still yield no data, so this case sets its own message.
    if (bytes->empty()) {
        error = "empty file";
        return nullptr;
    }
    return std::make_shared<VideoClip>(name, std::move(*bytes));
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::ReadFile(const std::string& file, const std::string& name,
                                               std::string& error) {
    return FromBytes(AssetReader::ReadFile(file, error, MAX_BYTES), name, error);
}

std::shared_ptr<VideoClip> VideoClip::ReadAsset(const std::string& asset, const std::string& name,
                                                std::string& error) {
    return FromBytes(AssetReader::Read(asset, error, MAX_BYTES), name, error);
}

}  // namespace Engine
