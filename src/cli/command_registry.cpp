#include "cli/command_registry.h"

namespace zelk::cli {

namespace {

// The order --help lists them in.
constexpr CommandAdder kCommands[] = {
    AddNewCommand,  AddShowCommand, AddSetCommand,  AddImportCommand, AddGenerateCommand,
    AddReadCommand, AddBotsCommand, AddPackCommand, AddTryCommand,
};

}  // namespace

void AddCommands(CLI::App& app, int& status) {
    for (CommandAdder add : kCommands) add(app, status);
}

}  // namespace zelk::cli
