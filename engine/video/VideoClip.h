#pragma once

#include <memory>
#include <string>

namespace Engine {

/// The bytes of an MP4 clip, kept in memory so shipped clips (which may live inside an
/// archive) and cached files play the same way. Shipped clips load through
/// Resources::Load<VideoClip>("XPromo/Mini/…"), which looks for "….mp4".
class VideoClip {
public:
    /// Files above this are refused before they are read.
    static constexpr size_t MAX_BYTES = 64u << 20;

    VideoClip(std::string name, std::string bytes)
        : name(std::move(name)), bytes(std::move(bytes)) {}

    /// Reads a clip file; nullptr with `error` set when it is missing, empty or too large.
    static std::shared_ptr<VideoClip> ReadFile(const std::string& file, const std::string& name,
                                               std::string& error);
    /// Reads a shipped clip through the AssetReader, with the same checks.
    static std::shared_ptr<VideoClip> ReadAsset(const std::string& asset, const std::string& name,
                                                std::string& error);

    const std::string& GetName() const { return name; }
    const std::string& GetBytes() const { return bytes; }

private:
    std::string name;
    std::string bytes;
};

}  // namespace Engine
