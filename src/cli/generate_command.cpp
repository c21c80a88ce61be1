// zelk-cli generate BOT.zlk [options]: the game's files, as File > Create
// source writes them. Settings come from zelk.ini in the current folder;
// the options override them for this run only (zelk.ini is never written).
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "core/app_settings.h"
#include "core/bot_commands.h"
#include "core/text.h"
#include "generate/create_source.h"
#include "platform/console_prompter.h"
#include "platform/paths.h"
#include "settings/settings_file.h"

namespace zelk::cli {
namespace {

// A switch of the settings with its pair of options.
struct SwitchOption {
    const char* on;
    const char* off;
    bool AppSettings::*field;
    const char* help;
};

constexpr SwitchOption kSwitches[] = {
    {"--per-skill", "--no-per-skill", &AppSettings::TabSkill, "one weight and chat file per skill level"},
    {"--build-folders", "--no-build-folders", &AppSettings::BuildFold, "build the botfiles, bots and scripts folders"},
    {"--use-bot-folder", "--no-use-bot-folder", &AppSettings::UseBotFold, "generate below the bot's own folder"},
};

struct GenerateArguments {
    std::string project;
    std::string base;
    std::string botFolder;
    CLI::Option* baseOption = nullptr;
    CLI::Option* botFolderOption = nullptr;
    std::vector<std::pair<CLI::Option*, CLI::Option*>> switches;  // on, off per kSwitches row
};

// Copies an option's text into a settings field, or says why it does not fit.
bool StoreOption(char* field, int size, const std::string& text, const char* option) {
    if (text.size() >= static_cast<std::size_t>(size)) {
        ReportFailure(std::string(option) + ": longer than " + std::to_string(size - 1) + " characters: " + text);
        return false;
    }
    static_cast<void>(TextCopy(field, text.c_str(), size));  // fits: checked above
    return true;
}

int RunGenerate(const GenerateArguments& arguments) {
    AppSettings settings{};
    SetSettingsDefaults(settings);
    // A missing file keeps the defaults.
    static_cast<void>(ReadSettingsFile(settings, StartFolderFile(CurrentFolder(), "zelk.ini")));

    if (arguments.baseOption->count() > 0) {
        // As the Model Directory dialog stores it: ending in a separator.
        std::string base = arguments.base;
        if (!base.empty() && base.back() != kPathSep) base += kPathSep;
        if (!StoreOption(settings.BaseDir, kBaseDirSize, base, "--base")) return kExitUsage;
    }
    if (arguments.botFolderOption->count() > 0 &&
        !StoreOption(settings.BotFold, kBotFoldSize, arguments.botFolder, "--bot-folder")) {
        return kExitUsage;
    }
    for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
        if (arguments.switches[i].first->count() > 0) settings.*kSwitches[i].field = true;
        if (arguments.switches[i].second->count() > 0) settings.*kSwitches[i].field = false;
    }

    auto bot = std::make_unique<BotRecord>();
    if (!LoadBotOrReport(*bot, arguments.project)) return kExitFailure;

    ConsolePrompter prompter;
    const bool created = CreateSource(*bot, settings, prompter);
    bool reported = true;
    for (const std::string& text : prompter.Messages()) {
        if (created) {
            reported = ReportSuccess(text) && reported;
        } else {
            ReportFailure(text);
        }
    }
    for (const std::string& text : prompter.Warnings()) ReportFailure(text);
    return created && reported ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddGenerateCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("generate", "Write the game's files of a bot, as File > Create source");
    auto arguments = std::make_shared<GenerateArguments>();
    command->add_option("bot", arguments->project, "Project file to read")->type_name("BOT.zlk")->required();
    arguments->baseOption =
        command->add_option("--base", arguments->base, "Base folder of the game's files (BaseDir)")->type_name("DIR");
    arguments->botFolderOption =
        command->add_option("--bot-folder", arguments->botFolder, "The bot's own folder below the base (BotFold)")
            ->type_name("NAME");
    for (const SwitchOption& row : kSwitches) {
        CLI::Option* on = command->add_flag(row.on)->description(row.help);
        CLI::Option* off = command->add_flag(row.off)->description(std::string("do not ") + row.help);
        on->excludes(off);
        arguments->switches.emplace_back(on, off);
    }
    command->callback([arguments, &status] { status = RunGenerate(*arguments); });
}

}  // namespace zelk::cli
