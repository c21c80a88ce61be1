// The chat lines of one chat file, read by the game's syntax: the block
// "chat NAME { ... }" of the bot's chat name holds "type ID { ... }" blocks,
// each a list of messages "piece, piece, ...;". A piece is a string (the
// text) or a number (a variable the game fills in, which reads back as the
// placeholder its situation offers for it).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/bot_record.h"

namespace zelk {

struct ChatFileRead {
    bool chatFound = false;  // a chat block of the wanted name (else the first one was read)
    bool anyChat = false;    // any chat block at all
    std::array<bool, kChatTypeCount> present{};
    std::array<std::vector<std::string>, kChatTypeCount> lines;  // at most ten each
    std::array<int, kChatTypeCount> responses{};                 // the messages of each situation, those left out too
    std::vector<std::string> leftOut;                            // what could not be stored, one line each
};

ChatFileRead ReadChatFile(std::string_view bytes, std::string_view chatName);

}  // namespace zelk
