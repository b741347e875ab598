#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Every asset in one file: a header, an index of "<size> <name>" lines, then the bytes in
/// index order. A package that cannot hold a folder (an Android APK) carries this one file.
class AssetPack {
public:
    static constexpr size_t HEADER_BYTES = 28;
    /// An index above this is refused before it is read.
    static constexpr uint64_t MAX_INDEX_BYTES = 4u << 20;

    struct Entry {
        uint64_t offset = 0;
        uint64_t size = 0;
    };

    /// The length of the index a header announces; nullopt when it is not a pack header.
    static std::optional<uint64_t> IndexSize(std::string_view header);
    /// The pack described by an index; nullopt with `error` set when a line is malformed.
    static std::optional<AssetPack> FromIndex(std::string_view index, std::string& error);
    /// A pack of every file under `folder`, names relative to it with '/' separators.
    static std::string Build(const std::filesystem::path& folder);

    const Entry* Find(std::string_view name) const;

private:
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Engine
