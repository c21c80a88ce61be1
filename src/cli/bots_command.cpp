// zelk-cli bots GAMEDIR [--json]: the bots a game's folder offers, as the
// game sees its loose files and packages: name, fun name, model and where
// each comes from. What the game's view left out goes to stderr (with
// --json, into the document's "left_out").
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/game_bots_output.h"
#include "cli/latin1.h"
#include "package/game_bots.h"

namespace zelk::cli {
namespace {

struct BotsOptions {
    std::string folder;
    bool json = false;
};

int RunBots(const BotsOptions& options) {
    std::string problem;
    std::unique_ptr<GameFolderView> view = GameFolderView::Of(options.folder, problem);
    if (!view) {
        ReportFailure("Bots not listed, " + Latin1ToUtf8(problem));
        return kExitFailure;
    }
    const GameBots bots = ListGameBots(*view);
    if (options.json) return ReportSuccess(GameBotsJson(bots).dump(1)) ? kExitSuccess : kExitFailure;
    std::string text;
    for (const GameBot& bot : bots.bots) text += GameBotLine(bot) + "\n";
    if (!bots.leftOut.empty()) {
        std::string lines = "Left out of the game's view:";
        for (const std::string& line : bots.leftOut) lines += "\n" + Latin1ToUtf8(line);
        ReportFailure(lines);
    }
    if (!text.empty()) text.pop_back();
    return text.empty() || ReportSuccess(text) ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddBotsCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand("bots", "List the bots a game's folder offers, as the game sees it");
    auto options = std::make_shared<BotsOptions>();
    command->add_option("folder", options->folder, "The game's base folder, or one package")
        ->type_name("GAMEDIR")
        ->required();
    command->add_flag("--json", options->json, "Print the list as JSON");
    command->callback([options, &status] { status = RunBots(*options); });
}

}  // namespace zelk::cli
