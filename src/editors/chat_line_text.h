// The record's chat lines at the Qt boundary. Lines are 8-bit Latin-1 texts,
// one character per byte, in slots of 80 bytes.
#pragma once

#include <QString>

#include "core/bot_record.h"

namespace zelk {

using ChatLine = char[kChatLineSize];
using ChatLines = ChatLine[kChatResponses];  // the ten responses of one situation

// The text of a line: its bytes up to the terminator, never beyond the slot.
QString ChatLineToText(const ChatLine& line);

// Stores the text's first 79 characters and a terminator; the bytes behind
// the terminator keep their contents. Characters outside Latin-1 become '?'.
void StoreChatLine(ChatLine& line, const QString& text);

}  // namespace zelk
