// Chat lines as typed become chat lines as the game's chat file wants them:
// escaped, placeholders turned into variable references, quoted.
// "Hi #RANDOM_PLAYER#, I am #BOT_NAME#" gives "\"Hi \", 1, \", I am \", 0, \"\"".
#pragma once

#include <cstddef>
#include <string_view>

#include "core/bot_record.h"

namespace zelk {

// Converts one 80-byte line slot in place. An empty line stays empty. The
// result has at most 79 characters and never ends a quoted piece with a
// lone backslash.
void ConvertChatLine(char (&line)[kChatLineSize]);

// The same into another slot, the line left as it is; returns the length
// of the converted line. The line needs no terminator in its last byte.
std::size_t ConvertChatLine(const char (&line)[kChatLineSize], char (&converted)[kChatLineSize]);

// How many more characters a chat line as typed can take before the
// conversion above would cut it: the room left once it is escaped (79
// characters) and once its placeholders are references between the quotes
// (77). Negative: how many characters would be cut.
int ChatLineRoom(std::string_view line);

}  // namespace zelk
