/*
 * Settles where the player's files live and turns relative names into paths there. The chosen
 * folder sits in one program-wide state behind a mutex: Initialize sets it, and Get resolves it on
 * demand when that has not happened. For a command-line folder to count from the start, Initialize
 * has to come before the first Get or Path; a later call switches the folder only for paths asked
 * for afterwards.
 */
#include "engine/platform/DataFolder.h"

#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RunSettings.h"
#include "engine/platform/sdl/SdlFolders.h"

namespace Engine {
namespace {

struct FolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
};

FolderState& State() {
    static Global<FolderState> state;
    return *state;
}

std::filesystem::path Choose(std::string_view commandLineDir) {
    if (!commandLineDir.empty()) {
        return std::filesystem::path(commandLineDir);
    }
    if (std::string env = RunSettings::Get("FROSTING_DATA_DIR", ""); !env.empty()) {
        return env;
    }
    if (std::string pref = SdlFolders::PrefPath("Orvo", "Frosting"); !pref.empty()) {
        return pref;
    }
    // No home folder (a bare container): the working folder is the only writable guess.
    Log::Warning("DATA: no per-user folder available; using ./frosting-data");
    return "frosting-data";
}

// Resolves and creates; the caller holds the lock.
bool Resolve(FolderState& state, std::string_view commandLineDir) {
    const std::filesystem::path chosen = Choose(commandLineDir);
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(chosen, error);
    // Made absolute so that a later change of the working folder does not move it. It is stored
    // before the folder is created, so Get has a path to return even when creation fails.
    state.folder = (error ? chosen : absolute).lexically_normal();
    std::filesystem::create_directories(*state.folder, error);
    if (error) {
        Log::Error("DATA: cannot create data folder {}: {}", state.folder->string(),
                   error.message());
        return false;
    }
    AtomicFile::RemoveLeftovers(*state.folder);
    return true;
}

}  // namespace

bool DataFolder::Initialize(std::string_view commandLineDir) {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    return Resolve(state, commandLineDir);
}

std::filesystem::path DataFolder::Get() {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    // Resolve runs under the lock taken here and so must not call Get: a std::mutex cannot be
    // locked twice by one thread.
    if (!state.folder) {
        Resolve(state, {});
    }
    return *state.folder;
}

bool DataFolder::IsSafeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path(name);
    // Joining an absolute name with "/" would discard the data folder and yield the name itself.
    if (path.has_root_path()) {
        return false;
    }
    // Parts are compared whole: "a/../b" is refused although it ends up inside, while "..a"
    // passes.
    for (const std::filesystem::path& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> DataFolder::Path(std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Warning("DATA: refused file name '{}': it must stay inside the data folder", name);
        return std::nullopt;
    }
    return Get() / name;
}

}  // namespace Engine
