/*
 * Reads assets by name from either a plain folder or a pack file, as chosen by SetRoot. For a
 * pack, only the index stays in memory; each read looks up the name, checks the size against the
 * limit and reopens the pack to fetch that range. Folder assets and files given by path go through
 * ReadFile, which applies the same limit. Failures come back as nullopt with a reason in `error`.
 */
#include "engine/core/AssetReader.h"

#include <SDL_rwops.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>

#include "engine/core/AssetPack.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

struct ReaderState {
    std::string root = "assets";  // until the program sets the folder it found
    // Set whenever the root is a pack file, even an unreadable one; its presence decides whether
    // names are looked up in the index or in the folder.
    std::optional<AssetPack> pack;
};

ReaderState& State() {
    static Global<ReaderState> state;
    return *state;
}

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Only files reach SDL: a folder would open on Linux, and SDL keeps the text of a failed open
// in a per-thread buffer it never frees on the main thread.
bool IsFile(const std::string& path) {
#ifdef __ANDROID__
    if (!path.empty() && path.front() != '/') {
        return true;  // inside the APK, where only SDL can look
    }
#endif
    // The error_code overload makes a missing or inaccessible path come back as false instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

Stream Open(const std::string& path) {
    // A null stream is fine here, since unique_ptr does not call its deleter on null; callers must
    // test the result.
    return Stream(IsFile(path) ? SDL_RWFromFile(path.c_str(), "rb") : nullptr, SDL_RWclose);
}

std::string OverLimit(uint64_t size, size_t maxBytes) {
    return fmt::format("file of {} bytes is over the limit of {}", size, maxBytes);
}

// `size` bytes from `offset`; nullopt when the stream ends early.
std::optional<std::string> ReadAt(SDL_RWops& stream, uint64_t offset, uint64_t size) {
    if (SDL_RWseek(&stream, static_cast<Sint64>(offset), RW_SEEK_SET) < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    // Reading in units of 1 makes the result a byte count, so anything short of `size` is a
    // failure. An empty asset skips the read and gives an empty string.
    if (size > 0 && SDL_RWread(&stream, bytes.data(), 1, bytes.size()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<AssetPack> OpenPack(const std::string& file, std::string& error) {
    Stream stream = Open(file);
    if (!stream) {
        error = "cannot open the file";
        return std::nullopt;
    }
    const auto header = ReadAt(*stream, 0, AssetPack::HEADER_BYTES);
    const auto indexSize = header ? AssetPack::IndexSize(*header) : std::nullopt;
    // The announced size is checked before ReadAt allocates a buffer of that length, so a damaged
    // header cannot ask for more than 4 MiB.
    if (!indexSize || *indexSize > AssetPack::MAX_INDEX_BYTES) {
        error = "not a pack file";
        return std::nullopt;
    }
    const auto index = ReadAt(*stream, AssetPack::HEADER_BYTES, *indexSize);
    if (!index) {
        error = "the index is cut short";
        return std::nullopt;
    }
    return AssetPack::FromIndex(*index, error);
}

std::optional<std::string> ReadFromPack(const AssetPack& pack, std::string_view name,
                                        std::string& error, size_t maxBytes) {
    const AssetPack::Entry* entry = pack.Find(name);
    if (!entry) {
        error = "not found";
        return std::nullopt;
    }
    // Checked before the stream is opened or memory is allocated; a size equal to the limit
    // passes.
    if (entry->size > maxBytes) {
        error = OverLimit(entry->size, maxBytes);
        return std::nullopt;
    }
    // Offsets count from the start of the pack file, so the root must still name the file the
    // index was read from.
    Stream stream = Open(State().root);
    auto bytes = stream ? ReadAt(*stream, entry->offset, entry->size) : std::nullopt;
    if (!bytes) {
        error = "cut short in the pack";
    }
    return bytes;
}

}  // namespace

void AssetReader::SetRoot(std::string root) {
    ReaderState& state = State();
    state.root = std::move(root);
    // Drops the previous index first, so that switching from a pack to a folder does not leave
    // lookups going to the old pack.
    state.pack.reset();
    if (!IsPack(state.root)) {
        return;
    }
    std::string error;
    state.pack = OpenPack(state.root, error);
    if (!state.pack) {
        Log::Error("ASSETS: {}: {}; no assets can be read", state.root, error);
        // An empty pack makes every lookup answer "not found". Left unset, the pack's path would
        // be treated as a folder.
        state.pack.emplace();
    }
}

const std::string& AssetReader::Root() {
    return State().root;
}

bool AssetReader::IsPack(std::string_view root) {
    return root.ends_with(".pack");
}

bool AssetReader::Exists(std::string_view name) {
    const ReaderState& state = State();
    if (state.pack) {
        return state.pack->Find(name) != nullptr;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(state.root + "/" + std::string(name), ec);
}

std::optional<std::string> AssetReader::Read(std::string_view name, std::string& error,
                                             size_t maxBytes) {
    const ReaderState& state = State();
    if (state.pack) {
        return ReadFromPack(*state.pack, name, error, maxBytes);
    }
    if (!Exists(name)) {
        error = "not found";
        return std::nullopt;
    }
    return ReadFile(state.root + "/" + std::string(name), error, maxBytes);
}

std::optional<std::string> AssetReader::ReadFile(const std::string& path, std::string& error,
                                                 size_t maxBytes) {
    Stream stream = Open(path);
    // An unopened stream and an unknown size both give a negative number and share one error; the
    // cast to unsigned below relies on this being ruled out.
    const Sint64 size = stream ? SDL_RWsize(stream.get()) : -1;
    if (size < 0) {
        error = "cannot read the file";
        return std::nullopt;
    }
    if (static_cast<uint64_t>(size) > maxBytes) {
        error = OverLimit(static_cast<uint64_t>(size), maxBytes);
        return std::nullopt;
    }
    auto bytes = ReadAt(*stream, 0, static_cast<uint64_t>(size));
    if (!bytes) {
        error = "cannot read the file";
    }
    return bytes;
}

}  // namespace Engine
