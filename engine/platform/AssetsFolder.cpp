/*
 * Picks the place the program reads its shipped resources from. On Android, Find takes the packed
 * assets when neither the command line nor FROSTING_ASSETS names a place; otherwise it passes the
 * executable's folder to Choose, which returns the first source that qualifies. Nothing is cached,
 * so a later call can give another answer.
 */
#include "engine/platform/AssetsFolder.h"

#include <string>
#include <system_error>

#include "engine/core/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/platform/RunSettings.h"
#include "engine/platform/sdl/SdlFolders.h"

namespace Engine {
namespace {

// The error_code overload answers false for a missing or unreachable path where the other one
// could throw.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool IsPackFile(const std::string& path) {
    std::error_code error;
    return AssetReader::IsPack(path) && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::filesystem::path AssetsFolder::Find(std::string_view commandLineDir) {
#ifdef __ANDROID__
    if (commandLineDir.empty() && RunSettings::Get("FROSTING_ASSETS", "").empty()) {
        return ANDROID_PACK;  // SDL opens a relative name inside the APK's assets
    }
#endif
    return Choose(commandLineDir, SdlFolders::BasePath());
}

std::filesystem::path AssetsFolder::Choose(std::string_view commandLineDir,
                                           const std::filesystem::path& executableDir) {
    if (!commandLineDir.empty()) {
        // Taken as given, without a look at the disk, unlike FROSTING_ASSETS below.
        return std::filesystem::path(commandLineDir);
    }
    if (std::string env = RunSettings::Get("FROSTING_ASSETS", ""); !env.empty()) {
        if (IsFolder(env) || IsPackFile(env)) {
            return env;
        }
        Log::Warning(
            "ASSETS: FROSTING_ASSETS {} is neither a folder nor a .pack file; looking beside the "
            "program",
            env);
    }
    // With an empty folder the candidates would be relative, "assets" and
    // "../share/frosting/assets", and be searched from the working folder.
    if (!executableDir.empty()) {
        for (const std::filesystem::path& candidate : Candidates(executableDir)) {
            if (IsFolder(candidate)) {
                return candidate;
            }
        }
    }
    Log::Error("ASSETS: no assets folder beside {}; using ./assets (pass --assets DIR)",
               executableDir.empty() ? std::string("the program") : executableDir.string());
    return "assets";
}

std::array<std::filesystem::path, 2> AssetsFolder::Candidates(
    const std::filesystem::path& executableDir) {
    // "/opt/game/bin" gives "/opt/game/bin/assets" and "/opt/game/share/frosting/assets"; the ".."
    // is folded in the text alone.
    return {(executableDir / "assets").lexically_normal(),
            (executableDir / ".." / "share" / "frosting" / "assets").lexically_normal()};
}

}  // namespace Engine
