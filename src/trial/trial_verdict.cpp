// JudgeTrial: what the server printed against what the bot's files hold.
#include <algorithm>

#include "core/chat_types.h"
#include "trial/trial_report.h"

namespace zelk {
namespace {

bool Contains(const std::vector<std::string>& paths, const std::string& path) {
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& loaded) { return SameGameName(loaded, path); });
}

bool ChatLoaded(const SkillLog& log, const SkillPlan& plan) {
    return std::any_of(log.loadedChats.begin(), log.loadedChats.end(), [&](const auto& chat) {
        return SameGameName(chat.first, plan.chatName) && SameGameName(chat.second, plan.chatFile);
    });
}

// The game's words that belong to a file: the error naming it, else all of them.
std::string GameWordsAbout(const SkillLog& log, const std::string& path) {
    std::string words;
    for (const std::string& error : log.errors) {
        if (error.find(path) == std::string::npos) continue;
        if (!words.empty()) words += "; ";
        words += error;
    }
    if (words.empty()) {
        for (const std::string& error : log.errors) words += (words.empty() ? "" : "; ") + error;
    }
    return words.empty() ? std::string() : " (the game said: " + words + ")";
}

std::vector<FileCheck> CheckFiles(const TrialPlan& plan, const SkillPlan& skill, const SkillLog& log) {
    return {
        {"characteristic file", plan.characteristicFile, log.started},
        {"item weights file", skill.itemFile, Contains(log.loadedFiles, skill.itemFile)},
        {"weapon weights file", skill.weaponFile, Contains(log.loadedFiles, skill.weaponFile)},
        {"chat file", skill.chatFile, ChatLoaded(log, skill)},
    };
}

std::vector<ChatCheck> CheckChats(const SkillPlan& plan, const SkillLog& log) {
    std::vector<ChatCheck> checks;
    for (const ChatType& type : ChatTypes()) {
        ChatCheck check{std::string(ChatFileType(type)), plan.writtenLines[type.number], -1, {}};
        for (const HeldChat& held : log.chats) {
            if (held.type != check.type) continue;
            check.held = held.count;
            check.printed = held.printed;
            break;
        }
        checks.push_back(std::move(check));
    }
    return checks;
}

void AddChatProblems(SkillReport& report) {
    for (const ChatCheck& check : report.chats) {
        if (check.held < 0) {
            report.problems.push_back("the game did not list the chat situation " + check.type);
        } else if (check.held != check.written) {
            report.problems.push_back("the game holds " + std::to_string(check.held) + " chat lines for " + check.type +
                                      ", " + std::to_string(check.written) + " were written");
        }
    }
    // The lines printed (check.printed) are not compared with the lines
    // written: the game prints them before its command path, with the
    // variables filled in for whoever is on the map and its synonyms swapped
    // in at random, so they differ from the written lines without a fault.
}

SkillReport JudgeSkill(const TrialPlan& plan, const SkillPlan& skill, const SkillLog& log) {
    SkillReport report;
    report.skill = skill.skill;
    report.files = CheckFiles(plan, skill, log);
    report.entered = log.entered;
    report.gameErrors = log.errors;
    const std::string level = " at skill " + std::to_string(skill.skill);
    if (!log.started) {
        if (log.otherBot) {
            report.problems.push_back("the game added another bot named \"" + plan.botName + "\"" + level +
                                      ": one of the game's own bots has this name, so the bot's characteristic file " +
                                      plan.characteristicFile + " was not loaded");
        } else if (!log.errors.empty()) {
            report.problems.push_back("the game could not add the bot \"" + plan.botName + "\"" + level +
                                      GameWordsAbout(log, plan.characteristicFile));
        } else {
            report.problems.push_back("the game never set the bot up" + level);
        }
        return report;
    }
    const auto missing =
        std::find_if(report.files.begin(), report.files.end(), [](const FileCheck& file) { return !file.loaded; });
    if (missing != report.files.end()) {
        report.problems.push_back("the game could not load the " + missing->role + " " + missing->path +
                                  GameWordsAbout(log, missing->path));
    } else {
        report.chats = CheckChats(skill, log);
        AddChatProblems(report);
        if (!log.errors.empty() || log.setupFailed) {
            report.problems.push_back("the game could not set the bot up" + level +
                                      GameWordsAbout(log, skill.chatFile));
        }
    }
    if (!log.entered && missing == report.files.end())
        report.problems.push_back("the bot did not enter the game" + level);
    return report;
}

void AddRunProblems(const ServerLog& log, const ServerRun& run, TrialReport& report) {
    const std::string server = "the game server " + run.server;
    bool showLines = false;
    if (run.cancelled) {
        report.problems.push_back("the test was cancelled; the game server was ended");
    } else if (!log.BotLibraryStarted() && log.OtherErrors().empty()) {
        report.problems.push_back(server + " did not start the game: what it printed is not the game server's output");
        showLines = true;
    } else if (run.timedOut) {
        report.problems.push_back(server + " did not finish adding the bot within " +
                                  std::to_string(run.timeLimitSeconds) + " seconds; it was ended");
        showLines = true;
    }
    if (run.end.ended && !run.end.endedByUs) {
        report.problems.push_back(server + " " + DescribeProcessEnd(run.end) +
                                  (log.AllDecided() ? " while the bot was in the game" : " before the test was done"));
        showLines = true;
    }
    for (const std::string& error : log.OtherErrors()) {
        if (error.starts_with("Can't find map")) {
            report.problems.push_back("the game could not find the map " + run.map + " (the game said: " + error + ")");
        } else {
            report.problems.push_back("the game said: " + error);
        }
    }
    if (showLines) report.lastLines = log.LastLines();
}

}  // namespace

bool TrialReport::Passed() const {
    return problems.empty() && !skills.empty() &&
           std::all_of(skills.begin(), skills.end(), [](const SkillReport& skill) { return skill.problems.empty(); });
}

TrialReport JudgeTrial(const TrialPlan& plan, const ServerLog& log, const ServerRun& run) {
    TrialReport report;
    report.server = run.server;
    report.map = run.map;
    AddRunProblems(log, run, report);
    const std::vector<SkillLog>& logs = log.Skills();
    for (std::size_t i = 0; i < plan.skills.size() && i < logs.size(); ++i) {
        report.skills.push_back(JudgeSkill(plan, plan.skills[i], logs[i]));
    }
    return report;
}

TrialReport FailedTrial(std::string problem, std::string server) {
    TrialReport report;
    report.server = std::move(server);
    report.problems.push_back(std::move(problem));
    return report;
}

}  // namespace zelk
