// The commands of zelk-cli, each in a file of its own (NAME_command.cpp).
// A new command is its file, one declaration here and one row of the list
// in command_registry.cpp.
#pragma once

#include <CLI/CLI.hpp>

namespace zelk::cli {

// Adds one subcommand to the app. The callback it installs sets `status`
// (0 success, 1 failure, 2 bad usage).
using CommandAdder = void (*)(CLI::App& app, int& status);

void AddNewCommand(CLI::App& app, int& status);
void AddShowCommand(CLI::App& app, int& status);
void AddSetCommand(CLI::App& app, int& status);
void AddImportCommand(CLI::App& app, int& status);
void AddGenerateCommand(CLI::App& app, int& status);
void AddReadCommand(CLI::App& app, int& status);
void AddBotsCommand(CLI::App& app, int& status);
void AddPackCommand(CLI::App& app, int& status);
void AddTryCommand(CLI::App& app, int& status);

// Adds every command, in the order --help lists them.
void AddCommands(CLI::App& app, int& status);

}  // namespace zelk::cli
