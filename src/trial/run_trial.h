// A bot tried in the game's own dedicated server: the bot's package in a
// private, temporary home folder that holds nothing else, the server
// started without a network, the bot added once per skill, and what the
// server printed judged against the bot's files. The server is ended by its
// process group within the time limit, and the home folder is removed,
// whatever happens. The user's own game folders are never touched.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "trial/server_command.h"
#include "trial/trial_plan.h"
#include "trial/trial_report.h"

namespace zelk {

struct TrialProgress {
    int done = 0;      // skills decided
    int total = 0;     // skills to try
    std::string text;  // "Starting the game server...", "Skill 4: the bot entered the game"
};

struct TrialOptions {
    // The server: a path, or a name looked for on PATH; empty for the game's
    // own (openarena-server).
    std::string server;
    std::vector<int> skills{kTrialSkills.begin(), kTrialSkills.end()};
    std::string map{kDefaultTrialMap};
    int timeLimitSeconds = 30;        // the server is ended after this at the latest
    int settleMilliseconds = 2000;    // how long it runs on after the last expected line
    std::function<bool()> cancelled;  // asked several times a second; true ends the trial
    std::function<void(const TrialProgress&)> progress;
};

inline constexpr int kLongestTrialSeconds = 30;

// The server to run: the one named, else openarena-server on PATH or where
// Debian installs games. Nothing when there is none.
std::optional<std::string> FindGameServer(const std::string& named);

// Why the options cannot be used, or nothing (a skill other than 1, 4, 5, a
// map name the game cannot be given, a time limit outside 1 to 30 s).
std::optional<std::string> TrialOptionsRefusal(const TrialOptions& options);

TrialReport RunTrial(const BotRecord& bot, const AppSettings& settings, const TrialOptions& options);

// The same on a plan made already (tests change a file of its package).
TrialReport RunTrialPlan(const TrialPlan& plan, const TrialOptions& options);

}  // namespace zelk
