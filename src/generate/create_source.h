// File > Create source: builds the generation folder from the settings,
// writes the game's files and tells the user how it went.
#pragma once

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"

namespace zelk {

// Removes ".c" from BaseDir (the setting keeps the change), builds the
// folder (BaseDir, the bot folder when UseBotFold, "botfiles" when
// BuildFold), refuses a folder that is not absolute and a bot the game could
// not read, runs the writers and shows their outcome, then warns of chat
// lines whose placeholders the game leaves unfilled. True when every file
// was written.
bool CreateSource(const BotRecord& bot, AppSettings& settings, Prompter& prompter);

}  // namespace zelk
