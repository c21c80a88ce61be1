// What zelk-cli prints of a game's bots: one line per bot, or JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "package/game_bots.h"

namespace zelk::cli {

// name, fun name, model and where it comes from, separated by tabs.
std::string GameBotLine(const GameBot& bot);

// {"bots": [{"name", "funname", "model", "aifile", "file", "from"}, ...],
//  "left_out": [...]}, texts as UTF-8.
nlohmann::json GameBotsJson(const GameBots& bots);

}  // namespace zelk::cli
