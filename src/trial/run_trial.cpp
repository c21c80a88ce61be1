#include "trial/run_trial.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "package/package_archive.h"
#include "platform/child_process.h"
#include "platform/program_search.h"
#include "platform/temporary_folder.h"
#include "trial/server_command.h"
#include "trial/server_log.h"

namespace zelk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kReadWaitMs = 100;   // how often the cancel request is looked at
constexpr int kEndGraceMs = 1000;  // from the request to stop to the kill

constexpr std::array<std::string_view, 1> kDebianGameFolders = {"/usr/games"};

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

// The engine joins its arguments into one command line, so a folder is
// given to it only when no character of its path could change that line.
bool IsPlainPath(const std::string& path) {
    return std::all_of(path.begin(), path.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == '_' || ch == '-' || ch == '.';
    });
}

// The home folder as the game wants it: the package and the commands in its game folder.
std::optional<std::string> PrepareHome(const TemporaryFolder& home, const TrialPlan& plan,
                                       const TrialOptions& options) {
    if (!home.Created()) return "no temporary folder could be made for the game";
    if (!IsPlainPath(home.Path())) return "the temporary folder " + home.Path() + " cannot be given to the game";
    const std::filesystem::path game = std::filesystem::path(home.Path()) / std::string(kTrialGameFolder);
    std::error_code error;
    std::filesystem::create_directory(game, error);
    if (error) return "the game's folder could not be made in " + home.Path() + ": " + error.message();
    std::string archive;
    if (BuildPackage(plan.entries, archive) != PackageResult::Done) return "the bot's package could not be built";
    if (!WriteFile(game / std::string(kTrialPackageName), archive) ||
        !WriteFile(game / std::string(kTrialCommandsName), TrialCommands(options.map, plan.botName, options.skills))) {
        return "the bot's package could not be written to " + game.string();
    }
    return std::nullopt;
}

int DecidedCount(const ServerLog& log) {
    return static_cast<int>(
        std::count_if(log.Skills().begin(), log.Skills().end(), [](const SkillLog& skill) { return skill.Decided(); }));
}

class ProgressReporter {
public:
    explicit ProgressReporter(const TrialOptions& options) : options_(options) {}

    void Say(int done, std::string text) {
        if (options_.progress) options_.progress({done, static_cast<int>(options_.skills.size()), std::move(text)});
    }

    // After a piece of output: a line for each skill newly decided.
    void Follow(const ServerLog& log) {
        const std::vector<SkillLog>& skills = log.Skills();
        while (told_ < skills.size() && skills[told_].Decided()) {
            const SkillLog& skill = skills[told_++];
            Say(static_cast<int>(told_), "Skill " + std::to_string(skill.skill) + ": " +
                                             (skill.entered ? "the bot entered the game" : "the game refused the bot"));
        }
    }

private:
    const TrialOptions& options_;
    std::size_t told_ = 0;
};

// Runs the server until every skill is decided and it has run on for the
// settling time, the time limit has passed, it ended, or the user cancelled.
ServerRun WatchServer(ChildProcess& server, ServerLog& log, const TrialOptions& options, ProgressReporter& progress) {
    ServerRun run;
    run.map = options.map;
    run.timeLimitSeconds = options.timeLimitSeconds;
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(options.timeLimitSeconds);
    std::optional<Clock::time_point> settled;
    std::string output;
    while (true) {
        if (options.cancelled && options.cancelled()) {
            run.cancelled = true;
            break;
        }
        const Clock::time_point now = Clock::now();
        if (settled && now >= *settled) break;
        if (now >= limit) {
            run.timedOut = !log.AllDecided();
            break;
        }
        output.clear();
        const ProcessOutput state = server.Read(output, kReadWaitMs);
        log.Feed(output);
        progress.Follow(log);
        if (state == ProcessOutput::Closed || log.GaveUp()) break;
        if (!settled && log.AllDecided())
            settled = Clock::now() + std::chrono::milliseconds(options.settleMilliseconds);
    }
    progress.Say(DecidedCount(log), "Ending the game server...");
    run.end = server.End(kEndGraceMs);
    log.Finish();
    return run;
}

}  // namespace

std::optional<std::string> FindGameServer(const std::string& named) {
    if (!named.empty()) return FindProgram(named);
    return FindProgram(kGameServerProgram, kDebianGameFolders);
}

std::optional<std::string> TrialOptionsRefusal(const TrialOptions& options) {
    if (options.skills.empty()) return "no skill to try";
    for (int skill : options.skills) {
        if (BlockOfSkillNumber(skill) < 0) return "the skill " + std::to_string(skill) + " is not one of 1, 4, 5";
    }
    if (auto refusal = MapNameRefusal(options.map)) return refusal;
    if (options.timeLimitSeconds < 1 || options.timeLimitSeconds > kLongestTrialSeconds) {
        return "the time limit must be 1 to " + std::to_string(kLongestTrialSeconds) + " seconds";
    }
    return std::nullopt;
}

TrialReport RunTrial(const BotRecord& bot, const AppSettings& settings, const TrialOptions& options) {
    if (auto refusal = TrialOptionsRefusal(options)) return FailedTrial(*refusal);
    const TrialPlan plan = PlanTrial(bot, settings, options.skills);
    return RunTrialPlan(plan, options);
}

TrialReport RunTrialPlan(const TrialPlan& plan, const TrialOptions& options) {
    if (auto refusal = TrialOptionsRefusal(options)) return FailedTrial(*refusal);
    if (!plan.refusal.empty()) {
        std::string reasons;
        for (const std::string& text : plan.refusal) reasons += (reasons.empty() ? "" : "; ") + text;
        return FailedTrial("the bot's files cannot be made: " + reasons);
    }
    if (auto refusal = BotNameRefusal(plan.botName)) return FailedTrial(*refusal);
    const std::optional<std::string> server = FindGameServer(options.server);
    if (!server) {
        if (!options.server.empty())
            return FailedTrial("the game server " + options.server + " was not found or cannot be run");
        return FailedTrial("the game server " + std::string(kGameServerProgram) +
                           " was not found; install the Debian package " + std::string(kGameServerPackage));
    }

    ProgressReporter progress(options);
    progress.Say(0, "Starting the game server...");
    const TemporaryFolder home("zelk-try-");
    if (auto problem = PrepareHome(home, plan, options)) return FailedTrial(*problem, *server);

    ProcessStart start{*server, TrialServerArguments(home.Path()), {{"HOME", home.Path()}}};
    ChildProcess child;  // ended before the home folder goes
    std::string reason;
    if (!child.Start(start, reason))
        return FailedTrial("the game server " + *server + " could not be started: " + reason, *server);

    ServerLog log(plan.characteristicFile, options.skills);
    ServerRun run = WatchServer(child, log, options, progress);
    run.server = *server;
    return JudgeTrial(plan, log, run);
}

}  // namespace zelk
