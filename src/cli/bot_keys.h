// The keys of `zelk-cli set`: name, funname, gender, model, skin, main_file;
// skillN.FIELD for N in 1, 4, 5 and any integer field or file-name text of a
// skill block (integers as stored); skillN.chat.TYPE.K for a chat situation's
// game identifier and K from 1 to 10.
#pragma once

#include <string>
#include <string_view>

#include "core/bot_record.h"

namespace zelk::cli {

// Sets one key to a value given as UTF-8 text. Empty on success; otherwise a
// message that names the key, and the record is untouched.
std::string SetBotKey(BotRecord& bot, std::string_view key, std::string_view value);

}  // namespace zelk::cli
