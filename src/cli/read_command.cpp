// zelk-cli read FILE.bot -o BOT.zlk: reads a bot back from the game's files,
// as File > Read source does, and writes it to a project file. The project
// file is written only when the whole set was read.
#include <filesystem>
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/locked_save.h"
#include "cli/output_option.h"
#include "platform/paths.h"
#include "read/bot_source_reader.h"
#include "read/read_source_command.h"

namespace zelk::cli {
namespace {

// The game's folder is found by cutting the bot entry file's path, so a
// relative name is made absolute against the current folder first.
std::string AbsoluteBotPath(const std::string& input) {
    std::filesystem::path path(input);
    if (path.is_absolute()) return input;
    return (std::filesystem::path(CurrentFolder()) / path).lexically_normal().string();
}

int RunRead(const std::string& input, const std::string& output) {
    auto bot = std::make_unique<BotRecord>();
    int chatType = -1;
    const SourceReadResult code = ReadBotSource(*bot, AbsoluteBotPath(input), &chatType);
    if (code != kSourceRead) {
        ReportFailure(ReadSourceMessage(code, chatType));
        return kExitFailure;
    }
    if (!SaveLockedOrReport(*bot, output)) return kExitFailure;
    return ReportSuccess(ReadSourceMessage(code, chatType)) ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddReadCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("read", "Read a bot back from the game's files into a project file");
    auto input = std::make_shared<std::string>();
    auto output = std::make_shared<std::string>();
    command->add_option("bot", *input, "Bot entry file of the game's files")->type_name("FILE.bot")->required();
    AddOutputOption(*command, *output);
    command->callback([input, output, &status] { status = RunRead(*input, *output); });
}

}  // namespace zelk::cli
