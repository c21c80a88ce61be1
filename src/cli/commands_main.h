#pragma once

#include <CLI/CLI.hpp>

namespace zelk::cli {

// Adds every registered command to the app, in their order.
void AddRegisteredCommands(CLI::App& app, int& status);

}  // namespace zelk::cli
