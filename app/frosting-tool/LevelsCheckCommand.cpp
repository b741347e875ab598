// frosting-tool levels check: loads every level of both level lists, the skins, boxes and
// sprites they and the catalogue name, and the house ads, and reports each fault with its
// file; exit code 1 when there is any.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/frosting-tool/Commands.h"
#include "authoring/CatalogueChecker.h"
#include "authoring/HouseAdsChecker.h"
#include "authoring/LevelChecker.h"
#include "engine/core/Resources.h"
#include "game/flow/Boot.h"

namespace {

int CheckContent(const std::string& assets) {
    Engine::Resources::SetRoot(assets);
    Orvo::Boot();
    Authoring::LevelChecker checker;
    for (const char* list : {"LevelList", "NewLevelList"}) {
        checker.CheckLevelList(list);
    }
    Authoring::CatalogueChecker(checker).Check();
    Authoring::CheckHouseAds(checker);
    for (const Authoring::ContentFault& fault : checker.Faults()) {
        fmt::print("{}: {}\n", fault.file, fault.what);
    }
    fmt::print("levels: {} levels checked, {} faults\n", checker.CheckedLevels(),
               checker.Faults().size());
    return checker.Faults().empty() ? 0 : 1;
}

}  // namespace

void AddLevelsCommand(CLI::App& app, int& exitCode) {
    CLI::App* levels = app.add_subcommand("levels", "Shipped level content");
    levels->require_subcommand(1);
    auto assets = std::make_shared<std::string>(Engine::Resources::Root());
    CLI::App* check = levels->add_subcommand(
        "check",
        "Load every level, skin, box, sprite and house ad the game ships and report faults");
    check->add_option("--assets", *assets, "Assets folder to check");
    check->callback([assets, &exitCode] { exitCode = CheckContent(*assets); });
}
