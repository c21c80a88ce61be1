// zelk-cli show BOT.zlk: the whole record as JSON on stdout.
#include <memory>
#include <string>

#include "cli/bot_json.h"
#include "cli/cli_support.h"
#include "cli/command_registry.h"

namespace zelk::cli {
namespace {

// A failed load returns before anything is printed as JSON, and a failed write to stdout also
// makes the command fail.
int RunShow(const std::string& input) {
    auto bot = std::make_unique<BotRecord>();
    if (!LoadBotOrReport(*bot, input)) return kExitFailure;
    return ReportSuccess(BotToJson(*bot).dump(2)) ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddShowCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("show", "Print a project file's whole bot as JSON");
    auto input = std::make_shared<std::string>();
    command->add_option("bot", *input, "Project file to read")->type_name("BOT.zlk")->required();
    // The callback runs during parsing, after this function has returned; its copy of the shared
    // pointer keeps the path alive, while status must outlive the app.
    command->callback([input, &status] { status = RunShow(*input); });
}

}  // namespace zelk::cli
