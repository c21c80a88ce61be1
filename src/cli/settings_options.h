// What the commands that generate the game's files share: the settings they
// start from (zelk.ini in the current folder, as the editor reads it; never
// written) and the pairs of switch options that override a flag for one run.
#pragma once

#include <CLI/CLI.hpp>
#include <span>
#include <string>
#include <vector>

#include "core/app_settings.h"

namespace zelk::cli {

// A flag of the settings with its pair of options.
struct SwitchOption {
    const char* on;
    const char* off;
    bool AppSettings::*field;
    const char* help;
};

inline constexpr SwitchOption kPerSkillSwitch = {"--per-skill", "--no-per-skill", &AppSettings::TabSkill,
                                                 "one weight and chat file per skill level"};
inline constexpr SwitchOption kBuildFoldersSwitch = {"--build-folders", "--no-build-folders", &AppSettings::BuildFold,
                                                     "build the botfiles, bots and scripts folders"};
inline constexpr SwitchOption kUseBotFolderSwitch = {"--use-bot-folder", "--no-use-bot-folder",
                                                     &AppSettings::UseBotFold, "generate below the bot's own folder"};

// The switches of one command: added to it, then applied to its settings.
class SwitchOptions {
public:
    void Add(CLI::App& command, std::span<const SwitchOption> rows);
    void Apply(AppSettings& settings) const;

private:
    struct Added {
        const SwitchOption* row;
        CLI::Option* on;
        CLI::Option* off;
    };
    std::vector<Added> added_;
};

// The defaults, then what zelk.ini in the current folder says (a missing
// file keeps the defaults; a file too large to be read is named on stderr).
AppSettings StartSettings();

// A Prompter's messages: on stdout when the command succeeded, else on
// stderr. False when the command failed or stdout could not be written.
bool ReportMessages(const std::vector<std::string>& messages, bool succeeded);

}  // namespace zelk::cli
