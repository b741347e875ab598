#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <vector>

/// Adds one subcommand to the tool; its callback stores the process exit code.
using ToolCommand = std::function<void(CLI::App& app, int& exitCode)>;

/// Every subcommand of the tool, one per file (CsvCommand.cpp, SaveCommand.cpp, …).
std::vector<ToolCommand>& ToolCommands();

/// Registers a subcommand at static initialisation: `static ToolCommandRegistration r(Add…);`.
struct ToolCommandRegistration {
    explicit ToolCommandRegistration(ToolCommand command) {
        ToolCommands().push_back(std::move(command));
    }
};
