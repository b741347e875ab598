// frosting-tool: inspection and content checks for developers and level designers.
#include <CLI/CLI.hpp>

#include "app/frosting-tool/Commands.h"
#include "engine/core/Resources.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/runtime/EngineTypes.h"

int main(int argc, char** argv) {
    Engine::RegisterEngineTypes();
    // Before the commands are added: their --assets options default to this folder.
    Engine::Resources::SetRoot(Engine::AssetsFolder::Find().string());
    CLI::App app{"Frosting developer tool"};
    app.require_subcommand(1);
    int exitCode = 0;
    for (const auto add :
         {AddAssetsCommand, AddCsvCommand, AddLevelCommand, AddLevelsCommand, AddMeshCommand,
          AddRenderCommand, AddSaveCommand, AddSkinsCommand, AddSvgCommand}) {
        add(app, exitCode);
    }
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
