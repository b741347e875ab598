// frosting-tool assets pack OUT: every file of the assets folder in one pack file, what a
// package that holds no folders (an Android APK) carries.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/frosting-tool/Commands.h"
#include "engine/core/AssetPack.h"
#include "engine/core/Resources.h"

namespace {

// Returns the process exit code. The error_code form of is_directory doesn't throw, so a path that
// is missing or can't be looked up simply counts as not a folder and ends here with a message.
int WritePack(const std::string& assets, const std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        fmt::print(stderr, "assets pack: {} is not a folder\n", assets);
        return 1;
    }
    // The whole pack is built in memory before OUT is opened, so an existing file at OUT keeps its
    // contents until Build has returned.
    const std::string pack = Engine::AssetPack::Build(assets);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    // A stream that failed to open is already in a failed state, so this test catches that case
    // too.
    if (!file.write(pack.data(), static_cast<std::streamsize>(pack.size()))) {
        fmt::print(stderr, "assets pack: cannot write {}\n", out);
        return 1;
    }
    fmt::print("assets pack: {} bytes written to {}\n", pack.size(), out);
    return 0;
}

}  // namespace

void AddAssetsCommand(CLI::App& app, int& exitCode) {
    CLI::App* assets = app.add_subcommand("assets", "The shipped assets as a package holds them");
    assets->require_subcommand(1);
    // The callback runs while the command line is parsed, after this function has returned; the
    // shared pointers keep the option values alive until then.
    auto folder = std::make_shared<std::string>(Engine::Resources::Root());
    auto out = std::make_shared<std::string>();
    CLI::App* pack = assets->add_subcommand("pack", "Write every asset into one pack file");
    pack->add_option("OUT", *out, "The pack file to write")->required();
    pack->add_option("--assets", *folder, "Assets folder to pack");
    pack->callback([folder, out, &exitCode] { exitCode = WritePack(*folder, *out); });
}
