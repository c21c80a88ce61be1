// zelk-cli import BOT.json -o BOT.zlk: JSON, as show prints it, back to a
// project file. A refused document writes nothing; one beyond the bot
// document's size is refused before any value is built from it.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "cli/bot_json.h"
#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/locked_save.h"
#include "cli/json_limits.h"
#include "cli/output_option.h"

namespace zelk::cli {
namespace {

struct ImportArguments {
    std::string json;
    std::string output;
};

int RunImport(const ImportArguments& arguments) {
    std::ifstream in(arguments.json, std::ios::binary);
    if (!in) {
        ReportFailure("File not loaded, error opening file");
        return kExitFailure;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (const std::string refusal = CheckJsonLimits(text); !refusal.empty()) {
        ReportFailure(refusal);
        return kExitFailure;
    }
    BotJson json;
    try {
        json = BotJson::parse(text);
    } catch (const BotJson::parse_error& error) {
        ReportFailure(std::string("File not loaded, not valid JSON: ") + error.what());
        return kExitFailure;
    }
    auto bot = std::make_unique<BotRecord>();
    const std::vector<std::string> refusals = BotFromJson(json, *bot);
    for (const std::string& refusal : refusals) ReportFailure(refusal);
    if (!refusals.empty()) return kExitFailure;
    return SaveLockedOrReport(*bot, arguments.output) ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddImportCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("import", "Write a bot given as JSON (as show prints it) to a project file");
    auto arguments = std::make_shared<ImportArguments>();
    command->add_option("json", arguments->json, "JSON file to read")->type_name("BOT.json")->required();
    AddOutputOption(*command, arguments->output);
    command->callback([arguments, &status] { status = RunImport(*arguments); });
}

}  // namespace zelk::cli
