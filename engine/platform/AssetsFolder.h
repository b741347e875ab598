#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace Engine {

/// The folder of the shipped resources, found beside the executable so that a build tree and
/// an installed copy both run from any working folder.
class AssetsFolder {
public:
    /// What an Android package carries its assets in (frosting-tool assets pack).
    static constexpr const char* ANDROID_PACK = "frosting.pack";

    /// The folder for this process: Choose() for the running executable's folder; on Android,
    /// unless told otherwise, the pack inside the package.
    static std::filesystem::path Find(std::string_view commandLineDir = {});
    /// `commandLineDir` when given, else FROSTING_ASSETS (a folder or a pack file), else the first
    /// existing candidate beside `executableDir`; "assets" in the working folder, with one error
    /// line, when there is none. A FROSTING_ASSETS that is not a folder is skipped with one
    /// warning.
    static std::filesystem::path Choose(std::string_view commandLineDir,
                                        const std::filesystem::path& executableDir);
    /// Where an executable looks, in order: `<dir>/assets` (the build tree), then
    /// `<dir>/../share/frosting/assets` (an installed prefix).
    static std::array<std::filesystem::path, 2> Candidates(
        const std::filesystem::path& executableDir);
};

}  // namespace Engine
