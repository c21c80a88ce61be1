// File > Create source: builds the generation folder from the settings,
// writes the game's files and tells the user how it went.
#pragma once

#include <optional>
#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"

namespace zelk {

// Builds the folder (BaseDir as chosen, the bot folder when UseBotFold,
// "botfiles" when BuildFold), refuses a folder that is not absolute, a bot
// folder that is not one folder name and a bot the game could not read,
// then writes every file of the bot or none (the folders they go to are
// made first) while holding the base folder's lock, shows the outcome and
// gives the generation's warnings (chat_line_warnings.h). True
// when every file was written; botFolder, when given, then holds the bot's
// folder as the success message names it.
bool CreateSource(const BotRecord& bot, AppSettings& settings, Prompter& prompter, std::string* botFolder = nullptr);

// Why BotFold cannot be the bot's own folder, when UseBotFold takes it: it
// must be one folder name below the base (no separator, not "." or "..", no
// control character). Empty and "EMPTY" are fine: no bot folder, and the
// cleaned bot name.
std::optional<std::string> FindUnusableBotFolder(const AppSettings& settings);

}  // namespace zelk
