#pragma once

#include <CLI/CLI.hpp>

/// Each adds one subcommand to the tool; its callback stores the process exit code. One file
/// each (CsvCommand.cpp, SaveCommand.cpp, …).
void AddAssetsCommand(CLI::App& app, int& exitCode);
void AddCsvCommand(CLI::App& app, int& exitCode);
void AddLevelCommand(CLI::App& app, int& exitCode);
void AddLevelsCommand(CLI::App& app, int& exitCode);
void AddMeshCommand(CLI::App& app, int& exitCode);
void AddRenderCommand(CLI::App& app, int& exitCode);
void AddSaveCommand(CLI::App& app, int& exitCode);
void AddSkinsCommand(CLI::App& app, int& exitCode);
void AddSvgCommand(CLI::App& app, int& exitCode);
