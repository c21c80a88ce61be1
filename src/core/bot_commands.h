// The menu commands that save and load bots: Save Bot, Load Bot, Make Default
// Bot and the start-up load. They talk to the user through a Prompter, so the
// editor, the command-line tool and tests share them.
#pragma once

#include <functional>
#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "core/project_file.h"
#include "platform/prompter.h"

namespace zelk {

// File > Save Bot As (and Save Bot for a bot without a project file): asks
// for the file. Returns true when the file was written; savedPath, when
// given, then holds the path written.
bool SaveBot(const BotRecord& bot, const AppSettings& settings, Prompter& prompter, std::string* savedPath = nullptr);

// Writes the bot to path, without a question, and tells the outcome. True
// when the file was written.
bool SaveBotFile(const BotRecord& bot, const std::string& path, Prompter& prompter);

// File > Load Bot. Returns true when the bot was replaced; a failed load
// leaves the bot as it was. showLoadedBot, when given, runs after a
// successful load and before "File loaded" is shown, so the window behind
// the message already shows the loaded bot. loadedPath, when given, then
// holds the path read.
bool LoadBot(BotRecord& bot, const AppSettings& settings, Prompter& prompter,
             const std::function<void()>& showLoadedBot = {}, std::string* loadedPath = nullptr);

// Reads the bot from path, as Load Bot does once a file is chosen.
bool LoadBotFile(BotRecord& bot, const std::string& path, Prompter& prompter,
                 const std::function<void()>& showLoadedBot = {});

// Settings > Make Default Bot: startFolder + separator + "defbot.ini".
bool MakeDefaultBot(BotRecord& bot, const std::string& startFolder, Prompter& prompter);

// The load at start: the command-line file when given, else defbot.ini in the
// start folder; the defaults when that fails. A missing or short defbot.ini
// is silent; a command-line file that cannot be read is told through
// prompter, when given, before the defaults are set, so that the user does not
// take the default bot for the file. True when the bot was read from the file.
bool LoadStartupBot(BotRecord& bot, const std::string& startFolder, const std::string& cmdLineFile,
                    Prompter* prompter = nullptr);

// "File not loaded, error opening file\n<path>\nThe default bot is shown
// instead"; the path as the message shows it.
std::string StartupLoadMessage(ProjectFileResult result, const std::string& shownPath);

// startFolder + separator + name ("defbot.ini", "zelk.ini"); no second
// separator after a folder that ends in one; name alone for an empty folder.
std::string StartFolderFile(const std::string& startFolder, const char* name);

}  // namespace zelk
