// zelk-cli read FILE.bot|GAMEDIR|FILE.pk3 -o BOT.zlk [--name NAME] [--strict] [--verbose]: reads a bot back
// from the game's files, as File > Read source does, and writes it to a
// project file. In place of the bot entry file a game's base folder or one
// package (.pk3) may be named: the bot is then found as the game finds it,
// by --name (or the only bot there is). The project file is written only
// when the whole set was read; what the bot could not take is listed on
// stderr as the editor lists it (the first lines and how many more;
// --verbose lists every line). --strict refuses to write anything when
// something was left out.
#include <filesystem>
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/locked_save.h"
#include "cli/output_option.h"
#include "package/game_bots.h"
#include "platform/console_prompter.h"
#include "platform/paths.h"
#include "read/ascii_case.h"
#include "read/bot_source_reader.h"
#include "read/read_source_command.h"

namespace zelk::cli {
namespace {

struct ReadOptions {
    std::string input;
    std::string output;
    std::string name;
    bool strict = false;
    bool verbose = false;
};

// The game's folder is found by cutting the bot entry file's path, so a
// relative name is made absolute against the current folder first.
std::string AbsoluteBotPath(const std::string& input) {
    std::filesystem::path path(input);
    if (path.is_absolute()) return input;
    return (std::filesystem::path(CurrentFolder()) / path).lexically_normal().string();
}

std::string LeftOutLines(const std::vector<std::string>& leftOut, bool verbose) {
    std::string text =
        std::string(kLeftOutHeading) + "\n" + LeftOutList(leftOut, verbose ? leftOut.size() : kLeftOutShown);
    text.pop_back();  // the list ends in a line end, and so does the report
    return text;
}

bool NamesGameView(const std::string& input) {
    std::error_code error;
    if (std::filesystem::is_directory(input, error)) return true;
    return IsPackageName(input);
}

// A bot of a game's folder or package, as the game finds it.
SourceRead ReadFromGameView(BotRecord& bot, const ReadOptions& options, bool& opened) {
    std::string problem;
    std::unique_ptr<GameFolderView> view = GameFolderView::Of(options.input, problem);
    opened = view != nullptr;
    if (!view) {
        ReportFailure("Source not read, " + problem);
        return {};
    }
    return ReadGameBot(bot, *view, ListGameBots(*view), options.name);
}

int RunRead(const ReadOptions& options) {
    auto bot = std::make_unique<BotRecord>();
    SourceRead outcome;
    const ReadFrom from = NamesGameView(options.input) ? ReadFrom::GameFolder : ReadFrom::BotFile;
    if (from == ReadFrom::GameFolder) {
        bool opened = false;
        outcome = ReadFromGameView(*bot, options, opened);
        if (!opened) return kExitFailure;
    } else {
        outcome = ReadBotSourceReport(*bot, AbsoluteBotPath(options.input), options.name);
    }
    if (outcome.code != SourceReadResult::Read) {
        ReportFailure(ReadSourceMessage(outcome, ConsolePrompter(), from));
        return kExitFailure;
    }
    if (!outcome.leftOut.empty()) {
        ReportFailure(LeftOutLines(outcome.leftOut, options.verbose));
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
    command->add_option("bot", options->input, "Bot entry file of the game's files, a game's base folder, or a package")
        ->type_name("FILE.bot|GAMEDIR|FILE.pk3")
        ->required();
    AddOutputOption(*command, options->output);
    command->add_option("--name", options->name, "The bot to read when the file, folder or package holds several")
        ->type_name("NAME");
    command->add_flag("--strict", options->strict, "Write nothing and fail when anything was left out");
    command->add_flag("--verbose", options->verbose, "List everything that was left out, not only the first lines");
    command->callback([options, &status] { status = RunRead(*options); });
}

}  // namespace zelk::cli
