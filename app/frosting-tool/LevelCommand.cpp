// frosting-tool level build SOURCE… : level sources with SVG path data → level prefabs and
// cake meshes under the assets folder.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/frosting-tool/Commands.h"
#include "authoring/LevelBuilder.h"
#include "engine/core/Resources.h"
#include "engine/platform/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// The error code of create_directories is not looked at: if the folder can't be made, the write
// that follows fails and reports it through the return value. The JSON is indented by one space a
// level and ends with a line break.
bool Write(const fs::path& file, const nlohmann::json& doc) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return Engine::AtomicFile::Write(file.string(), doc.dump(1) + "\n");
}

// Reads, parses and builds in full before the first write, so a source with an error leaves the
// assets folder as it was.
int BuildLevel(const std::string& source, const fs::path& assets) {
    const auto text = Engine::Resources::ReadFile(source);
    if (!text) {
        fmt::print(stderr, "level: {}: cannot read the file\n", source);
        return 1;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        fmt::print(stderr, "level: {}: not JSON\n", source);
        return 1;
    }
    const Authoring::LevelBuilder::Output out = Authoring::LevelBuilder::Build(doc);
    if (!out.error.empty()) {
        fmt::print(stderr, "level: {}: {}\n", source, out.error);
        return 1;
    }
    // Two stems take off both extensions: L01.level.json becomes L01.level, then L01.
    const std::string id = fs::path(source).stem().stem().string();
    bool ok = Write(assets / "Levels" / (id + ".json"), out.prefab);
    for (const auto& [path, mesh] : out.meshes) {
        // Write stands before the && so that the remaining meshes are still written after one has
        // failed, while ok stays false.
        ok = Write(assets / (path + ".mesh.json"), mesh) && ok;
    }
    if (!ok) {
        fmt::print(stderr, "level: {}: could not write under {}\n", source, assets.string());
        return 1;
    }
    fmt::print("level: {} -> Levels/{}\n", source, id);
    return 0;
}

}  // namespace

void AddLevelCommand(CLI::App& app, int& exitCode) {
    CLI::App* level = app.add_subcommand("level", "Level content");
    level->require_subcommand(1);
    // CLI11 fills these during parsing, when this function has already returned, so the callback
    // shares their ownership.
    auto sources = std::make_shared<std::vector<std::string>>();
    auto assets = std::make_shared<std::string>(Engine::Resources::Root());
    CLI::App* build = level->add_subcommand("build", "Build level prefabs from level sources");
    build->add_option("SOURCE", *sources, "Level source files (*.level.json)")->required();
    build->add_option("--assets", *assets, "Assets folder to write into");
    build->callback([sources, assets, &exitCode] {
        exitCode = 0;
        for (const std::string& source : *sources) {
            // One failure sticks and the later sources are still built: results 0, 1, 0 give exit
            // code 1.
            exitCode = BuildLevel(source, *assets) != 0 ? 1 : exitCode;
        }
    });
}
