// zelk-cli new -o BOT.zlk: the default bot, as File > New Bot makes it on an
// empty record.
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/locked_save.h"
#include "cli/output_option.h"
#include "core/bot_defaults.h"

namespace zelk::cli {
namespace {

int RunNew(const std::string& output) {
    auto bot = std::make_unique<BotRecord>();  // all zero bytes, as at program start
    SetBotDefaults(*bot);
    return SaveLockedOrReport(*bot, output) ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddNewCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("new", "Write the default bot to a project file");
    auto output = std::make_shared<std::string>();
    AddOutputOption(*command, *output);
    command->callback([output, &status] { status = RunNew(*output); });
}

}  // namespace zelk::cli
