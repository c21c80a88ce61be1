// The chat file of one skill level (or of all levels): the converted chat
// lines of the 28 situations.
#pragma once

#include <string>

#include "core/bot_record.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"

namespace zelk {

// Appends the file's relative name (chat_file, or the name derived for the
// variant, with ".c" ensured) to the folder path, which ends in a separator,
// and writes the file. The block is a copy: its lines are converted there, so
// the record keeps the lines as typed. Variant 0: one file for all levels;
// 1, 2, 3: the file of block 0, 1, 2.
// Result: 0, 41 the file could not be opened, 42 writing failed.
GenerationResult WriteChatFile(std::string& path, ChatBlock chat, int variant, const BotRecord& bot);

// The same with the file's name and the chat name already resolved.
GenerationResult WriteChatFile(std::string& path, ChatBlock chat, const GameFileName& file, const std::string& chatName,
                  const std::string& botName);

}  // namespace zelk
