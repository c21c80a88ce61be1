#include "cli/game_bots_output.h"

#include "cli/latin1.h"

namespace zelk::cli {

std::string GameBotLine(const GameBot& bot) {
    return Latin1ToUtf8(bot.name) + "\t" + Latin1ToUtf8(bot.funname) + "\t" + Latin1ToUtf8(bot.model) + "\t" +
           Latin1ToUtf8(bot.origin) + " (" + Latin1ToUtf8(bot.file) + ")";
}

nlohmann::json GameBotsJson(const GameBots& bots) {
    nlohmann::json list = nlohmann::json::array();
    for (const GameBot& bot : bots.bots) {
        list.push_back({{"name", Latin1ToUtf8(bot.name)},
                        {"funname", Latin1ToUtf8(bot.funname)},
                        {"model", Latin1ToUtf8(bot.model)},
                        {"aifile", Latin1ToUtf8(bot.aifile)},
                        {"file", Latin1ToUtf8(bot.file)},
                        {"from", Latin1ToUtf8(bot.origin)}});
    }
    nlohmann::json leftOut = nlohmann::json::array();
    for (const std::string& line : bots.leftOut) leftOut.push_back(Latin1ToUtf8(line));
    return {{"bots", std::move(list)}, {"left_out", std::move(leftOut)}};
}

}  // namespace zelk::cli
