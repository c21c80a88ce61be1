// zelk-cli try BOT.zlk: the bot tried in the game's own dedicated server at
// skills 1, 4 and 5 in turn (or the one asked), and what the game did
// reported: each file loaded or the game's error, whether the bot entered
// the game, and per chat situation the lines the game holds against the
// lines written. Exit 0 when everything passed, 1 otherwise. Ctrl+C ends the
// server and removes its temporary home before zelk-cli ends.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/latin1.h"
#include "cli/settings_options.h"
#include "platform/interrupt_signals.h"
#include "trial/run_trial.h"
#include "trial/server_command.h"

namespace zelk::cli {
namespace {

constexpr SwitchOption kSwitches[] = {kPerSkillSwitch};

struct TryArguments {
    std::string project;
    std::string server;
    int skill = 0;  // 0: every level in turn
    std::string map{kDefaultTrialMap};
    bool json = false;
    SwitchOptions switches;
};

nlohmann::json Texts(const std::vector<std::string>& texts) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& text : texts) list.push_back(Latin1ToUtf8(text));
    return list;
}

nlohmann::json SkillJson(const SkillReport& skill) {
    nlohmann::json files = nlohmann::json::array();
    for (const FileCheck& file : skill.files) {
        files.push_back({{"role", file.role}, {"path", Latin1ToUtf8(file.path)}, {"loaded", file.loaded}});
    }
    nlohmann::json chat = nlohmann::json::object();
    for (const ChatCheck& check : skill.chats) {
        chat[check.type] = {{"written", check.written},
                            {"held", check.held < 0 ? nlohmann::json(nullptr) : nlohmann::json(check.held)},
                            {"printed", Texts(check.printed)}};
    }
    return {{"skill", skill.skill},
            {"passed", skill.problems.empty()},
            {"files", files},
            {"entered", skill.entered},
            {"chat", chat},
            {"game_errors", Texts(skill.gameErrors)},
            {"problems", Texts(skill.problems)}};
}

nlohmann::json ReportJson(const TrialReport& report) {
    nlohmann::json skills = nlohmann::json::array();
    for (const SkillReport& skill : report.skills) skills.push_back(SkillJson(skill));
    return {{"passed", report.Passed()},
            {"server", report.server},
            {"map", report.map},
            {"skills", skills},
            {"problems", Texts(report.problems)},
            {"last_lines", Texts(report.lastLines)}};
}

bool PrintReport(const TrialReport& report, bool json) {
    if (json) return ReportSuccess(ReportJson(report).dump(2));
    std::string text;
    for (const std::string& line : ReportLines(report)) text += Latin1ToUtf8(line) + "\n";
    text.pop_back();
    if (report.Passed()) return ReportSuccess(text);
    ReportFailure(text);
    return true;
}

int RunTry(const TryArguments& arguments) {
    AppSettings settings = StartSettings();
    arguments.switches.Apply(settings);
    auto bot = std::make_unique<BotRecord>();
    if (!LoadBotOrReport(*bot, arguments.project)) return kExitFailure;

    TrialOptions options;
    options.server = arguments.server;
    if (arguments.skill != 0) options.skills = {arguments.skill};
    options.map = arguments.map;
    const InterruptSignals interrupts;
    options.cancelled = [] { return InterruptSignals::Received(); };
    const TrialReport report = RunTrial(*bot, settings, options);
    const bool printed = PrintReport(report, arguments.json);
    return printed && report.Passed() ? kExitSuccess : kExitFailure;
}

}  // namespace

void AddTryCommand(CLI::App& app, int& status) {
    CLI::App* command = app.add_subcommand(
        "try", "Try the bot in the game's own dedicated server (openarena-server) and report what the game loaded");
    auto arguments = std::make_shared<TryArguments>();
    command->add_option("bot", arguments->project, "Project file to read")->type_name("BOT.zlk")->required();
    command->add_option("--server", arguments->server, "The game's dedicated server to run (default: openarena-server)")
        ->type_name("PATH");
    command->add_option("--skill", arguments->skill, "Only this skill (1, 4 or 5); default: 1, 4 and 5 in turn")
        ->type_name("N")
        ->check(CLI::IsMember({1, 4, 5}));
    command->add_option("--map", arguments->map, "The map the bot is added on")
        ->type_name("NAME")
        ->check(CLI::Validator([](std::string& map) { return MapNameRefusal(map).value_or(std::string()); }, ""));
    command->add_flag("--json", arguments->json, "Print the report as JSON");
    arguments->switches.Add(*command, kSwitches);
    command->callback([arguments, &status] { status = RunTry(*arguments); });
}

}  // namespace zelk::cli
