/*
 * Writes and parses the single-file asset format. Build lays out a fixed-size header, the index
 * and then the data; a reader goes the other way, taking the index length from IndexSize and
 * passing that many bytes to FromIndex. The index stores sizes only, so offsets are rebuilt by
 * adding them up, and the data must follow in index order.
 */
#include "engine/core/AssetPack.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view MAGIC = "FROSTPACK1 ";

std::optional<uint64_t> ParseNumber(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first non-digit, so the end check is what rejects "12x". Leading zeros
    // are accepted.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::optional<uint64_t> AssetPack::IndexSize(std::string_view header) {
    if (header.size() != HEADER_BYTES || !header.starts_with(MAGIC) || header.back() != '\n') {
        return std::nullopt;
    }
    // Between the 11-byte magic and the final newline sit 16 digits: 11 + 16 + 1 = 28.
    return ParseNumber(header.substr(MAGIC.size(), HEADER_BYTES - MAGIC.size() - 1));
}

std::optional<AssetPack> AssetPack::FromIndex(std::string_view index, std::string& error) {
    AssetPack pack;
    // Data starts right after the index: with the 8-byte index "3 a\n5 b\n", a lies at 28 + 8 = 36
    // and b at 39.
    uint64_t offset = HEADER_BYTES + index.size();
    for (size_t line = 1; !index.empty(); ++line) {
        const size_t end = index.find('\n');
        const std::string_view text = index.substr(0, end);
        index.remove_prefix(end == std::string_view::npos ? index.size() : end + 1);
        const size_t space = text.find(' ');
        const auto size = ParseNumber(text.substr(0, space));
        // Only the first space separates, so names may contain spaces.
        if (space == std::string_view::npos || !size || space + 1 == text.size()) {
            error = fmt::format("index line {} is not \"<size> <name>\"", line);
            return std::nullopt;
        }
        // A repeated name keeps its first entry, but its size still moves the offset on.
        pack.entries.emplace(std::string(text.substr(space + 1)), Entry{offset, *size});
        offset += *size;
    }
    return pack;
}

std::string AssetPack::Build(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the same files give the same pack.
    std::sort(files.begin(), files.end());
    std::string index;
    std::string data;
    for (const auto& file : files) {
        const std::string bytes = ReadWhole(file);
        index +=
            fmt::format("{} {}\n", bytes.size(), file.lexically_relative(folder).generic_string());
        data += bytes;
    }
    return fmt::format("{}{:016}\n", MAGIC, index.size()) + index + data;
}

const AssetPack::Entry* AssetPack::Find(std::string_view name) const {
    const auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

}  // namespace Engine
