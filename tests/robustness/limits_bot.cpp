#include "robustness/limits_bot.h"

#include <cstdint>
#include <limits>
#include <string>

#include "cli/latin1.h"
#include "core/bot_record.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"

namespace zelk::test {
namespace {

using nlohmann::json;

// A Latin-1 text of exactly width characters: the start repeated and cut.
json Filled(const std::string& latin1, std::size_t width) {
    std::string text;
    while (text.size() < width) text += latin1;
    text.resize(width);
    return cli::Latin1ToUtf8(text);
}

// A file name of 19 characters: "bots/", the word, 'x's, the level digit, ".c".
json FileName(const std::string& word, char digit) {
    std::string name = "bots/" + word;
    name.resize(kFileFieldSize - 4, 'x');
    return name + digit + ".c";
}

// Pieces the chat lines are made of: backslashes, which the writer escapes
// (a double quote is refused: the game cannot say it), placeholders (one of
// them cut short by the 79th place on some lines), a '#' pair that is no
// placeholder, an apostrophe after a backslash, Latin-1 letters.
const char* const kChatPieces[] = {
    "He said 'gg' ", "C:\\games\\ ", "#BOT_NAME# ", "100% ",         "caf\xE9 ",         "#KILLER_NAME#",
    "\\\\",          " it\\'s ",     "#nope# ",     "\xFC\xDF\xE0 ", "#RANDOM_PLAYER2#", "''",
};

json ChatLine(int block, int type, int response) {
    std::string line = std::to_string(block) + "." + std::to_string(type) + "." + std::to_string(response) + " ";
    const std::size_t count = std::size(kChatPieces);
    for (std::size_t piece = static_cast<std::size_t>(3 * type + response + block); line.size() < kChatLineSize - 1;
         ++piece) {
        line += kChatPieces[piece % count];
    }
    line.resize(kChatLineSize - 1);
    return cli::Latin1ToUtf8(line);
}

// The game cannot read negative values: the generation refuses them.
std::int32_t LevelValue(int block, int field) {
    if (block == 0) return std::numeric_limits<std::int32_t>::max();
    if (block == 1) return 0;
    return 7919 * field + 13;
}

}  // namespace

json LimitsBot(const json& base) {
    json bot = base;
    bot["name"] = cli::Latin1ToUtf8("Sir L\xEDmitless Edge1");
    bot["funname"] = Filled("The Limitless Edge, at every field's limit (100% \xE9\xE0\xFC) ", kFunNameSize - 1);
    bot["gender"] = Filled("Androgyne", kGenderSize - 1);
    bot["model"] = Filled("visorlong", kModelSize - 1);
    bot["skin"] = cli::Latin1ToUtf8("crimson\xE9x");
    bot["main_file"] = "sir_limitless_edg_c.c";
    const char* const levels[kSkillLevels] = {"1", "4", "5"};
    for (int block = 0; block < kSkillLevels; ++block) {
        json& skill = bot["skills"][levels[block]];
        const char digit = levels[block][0];
        int field = 0;
        for (const RecordField& each : SkillIntFields()) skill[std::string(each.name)] = LevelValue(block, ++field);
        skill["item_file"] = FileName("items", digit);
        skill["weapon_file"] = FileName("weapons", digit);
        skill["chat_file"] = FileName("chat", digit);
        skill["chat_name"] = std::string("Edge's Chatter No.") + digit;
        for (const ChatType& type : ChatTypes()) {
            json& lines = skill["chat"][std::string(type.identifier)];
            for (int response = 0; response < kChatResponses; ++response) {
                lines[response] = ChatLine(block, type.number, response);
            }
        }
    }
    return bot;
}

}  // namespace zelk::test
