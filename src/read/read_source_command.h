// File > Read source: the user picks a bot entry file, the bot is read back
// from the game's files and replaces the current one on success.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"
#include "read/bot_source_reader.h"

namespace zelk {

// The heading of the list of what the bot could not take as the files hold
// it: values left at the default bot's, lines that generating again would
// cut.
inline constexpr const char kLeftOutHeading[] = "Not read as the files hold it (kept at the default bot's values):";

// The most lines of what was left out that a message lists; the rest are
// counted ("and 4 more").
inline constexpr std::size_t kLeftOutShown = 10;

// Where the bot was looked for: one bot entry file, or a game's folder.
enum class ReadFrom { BotFile, GameFolder };

// The message shown for the outcome of ReadBotSourceReport: on success
// "Source read successfully", followed by what was left out; a file that
// could not be opened is named as the prompter shows paths, with the reason.
// A bot looked for in a game's folder is missing from the folder, not from a
// .bot file.
std::string ReadSourceMessage(const SourceRead& outcome, const Prompter& prompter, ReadFrom from = ReadFrom::BotFile);

// The list of what was left out, at most `shown` lines and then "and N more";
// empty when nothing was.
std::string LeftOutList(const std::vector<std::string>& leftOut, std::size_t shown = kLeftOutShown);

// Lets the user pick one of the bots of a bot entry file by name; nothing
// when cancelled.
using EntryChooser = std::function<std::optional<std::string>(const std::vector<std::string>& names)>;

// Asks for the bot entry file (starting in ZelkDir), reads it and shows the
// outcome. A file that holds several bots asks chooseEntry which one (without
// a chooser the file is refused with the names). Returns true when the bot
// was replaced; onReplaced (the main window's identity refresh) then runs
// before "Source read successfully" is shown. Cancelling does nothing.
bool ReadSourceCommand(BotRecord& bot, const AppSettings& settings, Prompter& prompter,
                       const std::function<void()>& onReplaced = {}, const EntryChooser& chooseEntry = {});

// The same for a bot entry file already chosen (a file dropped on the window).
bool ReadSourceFile(BotRecord& bot, const std::string& path, Prompter& prompter,
                    const std::function<void()>& onReplaced = {}, const EntryChooser& chooseEntry = {});

}  // namespace zelk
