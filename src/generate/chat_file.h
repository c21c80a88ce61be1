// The chat file of one skill level (or of all levels): the converted chat
// lines of the 28 situations.
#pragma once

#include <string>

#include "core/bot_record.h"
#include "generate/game_files.h"
#include "generate/generation_texts.h"

namespace zelk {

// The file under its resolved relative name, holding the chat of that name;
// each line is written converted, the block keeps the lines as typed.
GameFile ChatFile(const ChatBlock& chat, const GameFileName& file, const std::string& chatName,
                  const std::string& botName);

// The same with the names resolved for a variant: 0 one file for all levels;
// 1, 2, 3 the file of block 0, 1, 2.
GameFile ChatFile(const ChatBlock& chat, int variant, const BotRecord& bot);

}  // namespace zelk
