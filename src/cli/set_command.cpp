// zelk-cli set BOT.zlk KEY=VALUE...: changes fields of a project file in
// place. Every assignment is checked before anything is written, so a
// refused one leaves the file as it was; only a file of a project file's
// size that plausibly is one is rewritten.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "cli/bot_keys.h"
#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "core/project_file.h"
#include "platform/file_lock.h"

namespace zelk::cli {
namespace {

struct SetArguments {
    std::string bot;
    std::vector<std::string> assignments;
};

// Only a file of exactly a record's size is a project file; set rewrites it
// whole, so anything else (a text file, a longer file) is left alone. A path
// that names no regular file is left to the load, which reports it, as it
// reports a file of the right size that holds no bot.
bool IsNotProjectFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == sizeof(BotRecord)) return false;
    ReportNotProjectFile(ProjectFileAction::Save,
                         std::to_string(size) + " bytes, not " + std::to_string(sizeof(BotRecord)), path);
    return true;
}

int RunSet(const SetArguments& arguments) {
    // Held from the read to the replacement, so that a second set (or the
    // editor's Save Bot) waits and no update is lost.
    const FileLock lock(arguments.bot);
    if (!lock.Obtained()) {
        ReportFailure(kProjectFileBusyMessage);
        return kExitFailure;
    }
    if (IsNotProjectFile(arguments.bot)) return kExitFailure;
    auto bot = std::make_unique<BotRecord>();
    if (!LoadBotOrReport(*bot, arguments.bot, ProjectFileAction::Save)) return kExitFailure;
    bool refused = false;
    for (const std::string& assignment : arguments.assignments) {
        const std::size_t equals = assignment.find('=');  // present: checked while parsing
        const std::string message = SetBotKey(*bot, std::string_view(assignment).substr(0, equals),
                                              std::string_view(assignment).substr(equals + 1));
        if (!message.empty()) {
            ReportFailure(message);
            refused = true;
        }
    }
    if (refused) return kExitFailure;
    return SaveBotOrReport(*bot, arguments.bot) ? kExitSuccess : kExitFailure;
}

}  // namespace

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
                return assignment.find('=') == std::string::npos ? "expected KEY=VALUE: " + assignment : std::string();
            },
            ""));
    command->callback([arguments, &status] { status = RunSet(*arguments); });
}

}  // namespace zelk::cli
