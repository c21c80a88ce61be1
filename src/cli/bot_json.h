// The bot record as JSON, both ways: what `show` prints and `import` reads.
//
// Top level: name, funname, gender, model, skin, main_file and skills, an
// object with the keys "1", "4", "5" (blocks 0, 1, 2). Each skill object
// holds every integer field under its record name (stored values, unscaled),
// item_file, weapon_file, chat_file, chat_name and chat: an object keyed by
// the 28 game identifiers of the chat situations, each an array of exactly
// 10 texts. Texts are the record's Latin-1 bytes written as UTF-8.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/bot_record.h"

namespace zelk::cli {

// Keys keep the record's order.
using BotJson = nlohmann::ordered_json;

BotJson BotToJson(const BotRecord& bot);

// Fills every field of the record from the JSON. Every key must be there,
// none may be unknown, texts must fit their fields. Returns the refusals,
// each naming its key; the record is changed only when there are none.
std::vector<std::string> BotFromJson(const BotJson& json, BotRecord& bot);

}  // namespace zelk::cli
