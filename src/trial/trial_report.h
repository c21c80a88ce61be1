// The outcome of a bot's trial in the game: per skill, each file the game
// loaded or why not, whether the bot entered the game, and per chat
// situation the lines the game holds against the lines written; and what
// went wrong with the server itself. Every problem is said in the user's
// words ("the game could not load the item weights file bots/x_i.c").
#pragma once

#include <string>
#include <vector>

#include "platform/child_process.h"
#include "trial/server_log.h"
#include "trial/trial_plan.h"

namespace zelk {

struct FileCheck {
    std::string role;  // "characteristic file", "item weights file", ...
    std::string path;
    bool loaded = false;
};

struct ChatCheck {
    std::string type;  // the game's identifier
    int written = 0;
    int held = -1;  // -1: the game did not list the situation
    std::vector<std::string> printed;
};

struct SkillReport {
    int skill = 0;
    std::vector<FileCheck> files;
    bool entered = false;
    std::vector<ChatCheck> chats;
    std::vector<std::string> gameErrors;  // the game's own words
    std::vector<std::string> problems;    // ours; empty when the bot passed at this skill
};

struct TrialReport {
    std::string server;  // the program run, when one was found
    std::string map;
    std::vector<std::string> problems;  // about the run as a whole
    std::vector<SkillReport> skills;
    std::vector<std::string> lastLines;  // the server's last lines, shown when its output was not understood
    bool Passed() const;
};

// How the server's run ended, as RunTrial saw it.
struct ServerRun {
    std::string server;
    std::string map;
    int timeLimitSeconds = 0;
    bool timedOut = false;   // the limit passed before every skill was decided
    bool cancelled = false;  // the user stopped it
    ProcessEnd end;
};

// The verdict on what the server printed, against the plan.
TrialReport JudgeTrial(const TrialPlan& plan, const ServerLog& log, const ServerRun& run);

// A report of a trial that never started (the bot cannot be packed, no
// server, ...): one problem.
TrialReport FailedTrial(std::string problem, std::string server = {});

// The report as lines of text, as zelk-cli prints it and the editor shows it.
std::vector<std::string> ReportLines(const TrialReport& report);

// One line: "The bot passed in the game at skills 1, 4, 5.", or the first
// problem after "The bot failed in the game: " (or "The bot could not be
// tried in the game: " when nothing was tried).
std::string ReportSummary(const TrialReport& report);

}  // namespace zelk
