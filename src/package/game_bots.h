// The bots a game's folder offers, as the game lists them: every entry of
// its bot entry files in the game's order; of several bots with one name
// (compared without regard to case) the game adds the first.
#pragma once

#include <string>
#include <vector>

#include "core/bot_record.h"
#include "package/game_folder_view.h"
#include "read/bot_entries.h"
#include "read/bot_source_reader.h"

namespace zelk {

struct GameBot {
    std::string name;
    std::string funname;
    std::string model;
    std::string aifile;
    std::string file;    // the bot entry file, as a path of the game's view
    std::string origin;  // the package it comes from, or the game folder
    BotEntry entry;
};

struct GameBots {
    std::vector<GameBot> bots;
    std::vector<std::string> leftOut;  // what the game's view and its entry files left out
};

GameBots ListGameBots(const GameFolderView& view);

// Reads the bot of that name (exactly, else without regard to case); an
// empty name reads the only bot, and is refused with the names when there
// are several.
SourceRead ReadGameBot(BotRecord& target, const GameFolderView& view, const GameBots& bots, const std::string& name);

}  // namespace zelk
