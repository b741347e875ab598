// frosting-tool csv FILE: the lines of a comma-separated file as the game reads them.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frosting-tool/Commands.h"
#include "engine/core/Resources.h"
#include "game/frame/CSVReader.h"

namespace {

int PrintCsv(const std::string& file) {
    std::error_code ec;
    // A missing file or a folder never reaches ReadFile; it takes the same empty result as a
    // failed read, so one message serves both.
    const auto text = std::filesystem::is_regular_file(file, ec) ? Engine::Resources::ReadFile(file)
                                                                 : std::nullopt;
    if (!text) {
        fmt::print(stderr, "csv: {}: cannot read the file\n", file);
        return 1;
    }
    // Starts as an array, so input that yields no lines prints [] and not null.
    nlohmann::json lines = nlohmann::json::array();
    // The line number is dropped, and the fields "a" and "b" become the row ["a","b"].
    Orvo::CSVReader::LoadFromString(
        *text, [&lines](int, const std::vector<std::string>& fields) { lines.push_back(fields); });
    fmt::print("{}\n", lines.dump());
    return 0;
}

}  // namespace

void AddCsvCommand(CLI::App& app, int& exitCode) {
    // Shared with the callback, which runs after this function has returned.
    auto file = std::make_shared<std::string>();
    CLI::App* command =
        app.add_subcommand("csv", "Print the lines of a CSV file as a JSON array of arrays");
    command->add_option("FILE", *file, "The comma-separated file")->required();
    command->callback([file, &exitCode] { exitCode = PrintCsv(*file); });
}
