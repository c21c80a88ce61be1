// zelk-cli generate BOT.zlk [options]: the game's files, as File > Create
// source writes them. Settings come from zelk.ini in the current folder;
// the options override them for this run only (zelk.ini is never written).
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/settings_options.h"
#include "cli/strict_option.h"
#include "core/app_settings.h"
#include "core/text.h"
#include "generate/create_source.h"
#include "platform/console_prompter.h"
#include "platform/paths.h"

namespace zelk::cli {
namespace {

constexpr SwitchOption kSwitches[] = {kPerSkillSwitch, kBuildFoldersSwitch, kUseBotFolderSwitch};

struct GenerateArguments {
    std::string project;
    std::string base;
    std::string botFolder;
    CLI::Option* baseOption = nullptr;
    CLI::Option* botFolderOption = nullptr;
    SwitchOptions switches;
    bool strict = false;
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
    AppSettings settings = StartSettings();

    if (arguments.baseOption->count() > 0) {
        // As the Model Directory dialog stores it: ending in a separator.
        std::string base = arguments.base;
        if (!base.empty() && base.back() != kPathSep) base += kPathSep;
        if (!StoreOption(settings.BaseDir, kBaseDirSize, base, "--base")) return kExitUsage;
    }
    if (arguments.botFolderOption->count() > 0) {
        // An empty BotFold means no bot folder; asked for by name, it is a slip.
        if (arguments.botFolder.empty()) {
            ReportFailure("--bot-folder: empty folder name (--no-use-bot-folder generates without one)");
            return kExitUsage;
        }
        if (!StoreOption(settings.BotFold, kBotFoldSize, arguments.botFolder, "--bot-folder")) return kExitUsage;
    }
    arguments.switches.Apply(settings);

    auto bot = std::make_unique<BotRecord>();
    if (!LoadBotOrReport(*bot, arguments.project)) return kExitFailure;
    if (RefusedAsStrict(arguments.strict, *bot, settings)) return kExitFailure;

    ConsolePrompter prompter;
    const bool created = CreateSource(*bot, settings, prompter);
    const bool reported = ReportMessages(prompter.Messages(), created);
    ReportWarnings(prompter.Warnings());
    return reported ? kExitSuccess : kExitFailure;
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
    arguments->switches.Add(*command, kSwitches);
    AddStrictOption(*command, arguments->strict);
    command->callback([arguments, &status] { status = RunGenerate(*arguments); });
}

}  // namespace zelk::cli
