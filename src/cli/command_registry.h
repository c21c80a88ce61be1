// Each zelk-cli command lives in its own file and registers itself here, so
// commands are added without touching main.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

namespace zelk::cli {

// Adds one subcommand to the app. The callback it installs sets `status`
// (0 success, 1 failure).
using CommandAdder = std::function<void(CLI::App& app, int& status)>;

// `order` sorts the commands in --help.
bool RegisterCommand(int order, CommandAdder adder);

}  // namespace zelk::cli

// At namespace scope in a command's file:
//   ZELK_CLI_COMMAND(30, AddGenerateCommand)
#define ZELK_CLI_COMMAND(order, adder) \
    static const bool zelk_cli_registered_##adder = ::zelk::cli::RegisterCommand(order, adder);
