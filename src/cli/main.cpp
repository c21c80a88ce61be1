// zelk-cli: the engine without a window.
#include <CLI/CLI.hpp>

#include "cli/commands_main.h"

int main(int argc, char** argv) {
    CLI::App app{"zelk-cli: create, inspect and convert Zelk bots without the editor", "zelk-cli"};
    app.require_subcommand(1);
    int status = 0;
    zelk::cli::AddRegisteredCommands(app, status);
    CLI11_PARSE(app, argc, argv);
    return status;
}
