// zelk-cli set BOT.zlk KEY=VALUE...: changes fields of a project file in
// place. Every assignment is checked before anything is written, so a
// refused one leaves the file as it was.
#include <memory>
#include <string>
#include <vector>

#include "cli/bot_keys.h"
#include "cli/cli_support.h"
#include "cli/command_registry.h"

namespace zelk::cli {
namespace {

struct SetArguments {
    std::string bot;
    std::vector<std::string> assignments;
};

int RunSet(const SetArguments& arguments) {
    auto bot = std::make_unique<BotRecord>();
    if (!LoadBotOrReport(*bot, arguments.bot)) return kExitFailure;
    bool refused = false;
    for (const std::string& assignment : arguments.assignments) {
        const std::size_t equals = assignment.find('=');  // present: checked while parsing
        const std::string message =
            SetBotKey(*bot, std::string_view(assignment).substr(0, equals),
                      std::string_view(assignment).substr(equals + 1));
        if (!message.empty()) {
            ReportFailure(message);
            refused = true;
        }
    }
    if (refused) return kExitFailure;
    return SaveBotOrReport(*bot, arguments.bot) ? kExitSuccess : kExitFailure;
}

void AddSetCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("set", "Change fields of a project file in place");
    auto arguments = std::make_shared<SetArguments>();
    command->add_option("bot", arguments->bot, "Project file to change")->type_name("BOT.zlk")->required();
    command
        ->add_option("assignments", arguments->assignments,
                     "Fields to set: name, funname, gender, model, skin, main_file, skillN.FIELD, "
                     "skillN.chat.TYPE.K (N is 1, 4 or 5; K is 1 to 10)")
        ->type_name("KEY=VALUE")
        ->required()
        ->check(CLI::Validator(
            [](std::string& assignment) {
                return assignment.find('=') == std::string::npos ? "expected KEY=VALUE: " + assignment
                                                                 : std::string();
            },
            ""));
    command->callback([arguments, &status] { status = RunSet(*arguments); });
}

}  // namespace

ZELK_CLI_COMMAND(14, AddSetCommand)

}  // namespace zelk::cli
