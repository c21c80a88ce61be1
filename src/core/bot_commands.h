// The menu commands that save and load bots: Save Bot, Load Bot, Make Default
// Bot and the start-up load. They talk to the user through a Prompter, so the
// editor, the command-line tool and tests share them.
#pragma once

#include <functional>
#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"

namespace zelk {

// File > Save Bot. Returns true when the file was written.
bool SaveBot(const BotRecord& bot, const AppSettings& settings, Prompter& prompter);

// File > Load Bot. Returns true when the bot was replaced; a failed load
// leaves the bot as it was. showLoadedBot, when given, runs after a
// successful load and before "File loaded" is shown, so the window behind
// the message already shows the loaded bot.
bool LoadBot(BotRecord& bot, const AppSettings& settings, Prompter& prompter,
             const std::function<void()>& showLoadedBot = {});

// Settings > Make Default Bot: startFolder + separator + "defbot.ini".
bool MakeDefaultBot(BotRecord& bot, const std::string& startFolder, Prompter& prompter);

// The load at start: the command-line file when given, else defbot.ini in the
// start folder; the defaults when that fails. No message.
void LoadStartupBot(BotRecord& bot, const std::string& startFolder, const std::string& cmdLineFile);

// startFolder + separator + name ("defbot.ini", "zelk.ini"); no second
// separator after a folder that ends in one; name alone for an empty folder.
std::string StartFolderFile(const std::string& startFolder, const char* name);

}  // namespace zelk
