// zelk-cli new -o BOT.zlk: the default bot, as File > New Bot makes it on an
// empty record.
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "core/bot_defaults.h"

namespace zelk::cli {
namespace {

int RunNew(const std::string& output) {
    auto bot = std::make_unique<BotRecord>();  // all zero bytes, as at program start
    SetBotDefaults(*bot);
    return SaveBotOrReport(*bot, output) ? kExitSuccess : kExitFailure;
}

void AddNewCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("new", "Write the default bot to a project file");
    auto output = std::make_shared<std::string>();
    command->add_option("-o,--output", *output, "Project file to write")->type_name("BOT.zlk")->required();
    command->callback([output, &status] { status = RunNew(*output); });
}

}  // namespace

ZELK_CLI_COMMAND(10, AddNewCommand)

}  // namespace zelk::cli
