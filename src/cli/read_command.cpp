// zelk-cli read FILE.bot -o BOT.zlk [--name NAME] [--strict]: reads a bot back
// from the game's files, as File > Read source does, and writes it to a
// project file. The project file is written only when the whole set was
// read; what the bot could not take is listed on stderr. --strict refuses
// to write anything when something was left out.
#include <filesystem>
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/locked_save.h"
#include "cli/output_option.h"
#include "platform/console_prompter.h"
#include "platform/paths.h"
#include "read/bot_source_reader.h"
#include "read/read_source_command.h"

namespace zelk::cli {
namespace {

struct ReadOptions {
    std::string input;
    std::string output;
    std::string name;
    bool strict = false;
};

// The game's folder is found by cutting the bot entry file's path, so a
// relative name is made absolute against the current folder first.
std::string AbsoluteBotPath(const std::string& input) {
    std::filesystem::path path(input);
    if (path.is_absolute()) return input;
    return (std::filesystem::path(CurrentFolder()) / path).lexically_normal().string();
}

std::string LeftOutLines(const std::vector<std::string>& leftOut) {
    std::string text = kLeftOutHeading;
    for (const std::string& line : leftOut) text += "\n" + line;
    return text;
}

int RunRead(const ReadOptions& options) {
    auto bot = std::make_unique<BotRecord>();
    const SourceRead outcome = ReadBotSourceReport(*bot, AbsoluteBotPath(options.input), options.name);
    if (outcome.code != SourceReadResult::Read) {
        ReportFailure(ReadSourceMessage(outcome, ConsolePrompter()));
        return kExitFailure;
    }
    if (!outcome.leftOut.empty()) {
        ReportFailure(LeftOutLines(outcome.leftOut));
        if (options.strict) {
            ReportFailure("Source not read: --strict, and " + std::to_string(outcome.leftOut.size()) +
                          " thing(s) were left out");
            return kExitFailure;
        }
    }
    if (!SaveLockedOrReport(*bot, options.output)) return kExitFailure;
    return ReportSuccess("Source read successfully") ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddReadCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("read", "Read a bot back from the game's files into a project file");
    auto options = std::make_shared<ReadOptions>();
    command->add_option("bot", options->input, "Bot entry file of the game's files")->type_name("FILE.bot")->required();
    AddOutputOption(*command, options->output);
    command->add_option("--name", options->name, "The bot to read when the file holds several")->type_name("NAME");
    command->add_flag("--strict", options->strict, "Write nothing and fail when anything was left out");
    command->callback([options, &status] { status = RunRead(*options); });
}

}  // namespace zelk::cli
