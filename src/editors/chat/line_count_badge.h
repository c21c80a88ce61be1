// The mark on a Chat Convos button: how many of the situation's ten lines
// are written, so that what is left to write shows at a glance.
#pragma once

#include <QIcon>
#include <QString>

#include "core/bot_record.h"

namespace zelk {

// The lines that hold text.
int WrittenLines(const char (&lines)[kChatResponses][kChatLineSize]);

// A round badge with the count; no icon for none.
QIcon LineCountBadge(int written);

// "3 of 10 lines written", for the tooltip and screen readers.
QString LineCountText(int written);

}  // namespace zelk
