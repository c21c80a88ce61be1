// zelk-cli import BOT.json -o BOT.zlk: JSON, as show prints it, back to a
// project file. A refused document writes nothing; anything but a regular
// file, and a file larger than a bot's document can be, is refused before it
// is read, and a document beyond the bot document's shape before any value
// is built from it.
#include <memory>
#include <string>

#include "cli/bot_json.h"
#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/locked_save.h"
#include "cli/json_limits.h"
#include "cli/output_option.h"
#include "platform/bounded_read.h"

namespace zelk::cli {
namespace {

struct ImportArguments {
    std::string json;
    std::string output;
};

// The document show writes of a bot whose every text fills its field is
// about 200 KB; a bot's document never comes near this.
constexpr std::uintmax_t kMaxBotDocumentSize = 1u << 20;

constexpr char kImportAdvice[] = "import reads a bot's JSON document as zelk-cli show writes it";

// "File not loaded, <what was wrong>: <file>", and what import expects.
void ReportRefusedDocument(const std::string& refusal, const std::string& path) {
    ReportFailure(refusal + ": " + path + "\n" + kImportAdvice);
}

int RunImport(const ImportArguments& arguments) {
    const BoundedRead file = ReadWholeFile(arguments.json, kMaxBotDocumentSize);
    if (file.fault != ReadFault::None) {
        ReportRefusedDocument("File not loaded, " + DescribeReadFault(file, kMaxBotDocumentSize), arguments.json);
        return kExitFailure;
    }
    if (const std::string refusal = CheckJsonLimits(file.bytes); !refusal.empty()) {
        ReportRefusedDocument(refusal, arguments.json);
        return kExitFailure;
    }
    // The check above parsed the whole document: this parse succeeds.
    const BotJson json = BotJson::parse(file.bytes, nullptr, false);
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
