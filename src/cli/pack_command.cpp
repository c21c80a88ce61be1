// zelk-cli pack BOT.zlk -o NAME.pk3: the game's files of a bot as one
// package, as File > Export Package... writes it. Settings come from zelk.ini
// in the current folder; no base folder is needed, since the package holds
// the files as the game's base folder would.
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/output_option.h"
#include "cli/settings_options.h"
#include "cli/strict_option.h"
#include "package/export_package.h"
#include "platform/console_prompter.h"

namespace zelk::cli {
namespace {

constexpr SwitchOption kSwitches[] = {kPerSkillSwitch};

struct PackArguments {
    std::string project;
    std::string output;
    SwitchOptions switches;
    bool strict = false;
};

int RunPack(const PackArguments& arguments) {
    AppSettings settings = StartSettings();
    arguments.switches.Apply(settings);

    auto bot = std::make_unique<BotRecord>();
    if (!LoadBotOrReport(*bot, arguments.project)) return kExitFailure;
    if (RefusedAsStrict(arguments.strict, *bot, settings)) return kExitFailure;

    ConsolePrompter prompter;
    const bool written = ExportPackage(*bot, settings, arguments.output, prompter);
    const bool reported = ReportMessages(prompter.Messages(), written);
    ReportWarnings(prompter.Warnings());
    return reported ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddPackCommand(CLI::App& app, int& status) {
    CLI::App* command =
        app.add_subcommand("pack", "Write the game's files of a bot as one package, as File > Export Package...");
    auto arguments = std::make_shared<PackArguments>();
    command->add_option("bot", arguments->project, "Project file to read")->type_name("BOT.zlk")->required();
    AddOutputOption(*command, arguments->output, "Package file to write", "NAME.pk3");
    arguments->switches.Add(*command, kSwitches);
    AddStrictOption(*command, arguments->strict);
    command->callback([arguments, &status] { status = RunPack(*arguments); });
}

}  // namespace zelk::cli
