// File > Read source: the user picks a bot entry file, the bot is read back
// from the game's files and replaces the current one on success.
#pragma once

#include <functional>
#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"
#include "read/bot_source_reader.h"

namespace zelk {

// The message shown for a code of ReadBotSource. chatType names the chat
// situation of the too-many-responses codes.
std::string ReadSourceMessage(SourceReadResult code, int chatType);

// Asks for the bot entry file (starting in ZelkDir), reads it and shows the
// outcome. Returns true when the bot was replaced; onReplaced (the main
// window's identity refresh) then runs before "Source read successfully" is
// shown. Cancelling the file dialog does nothing.
bool ReadSourceCommand(BotRecord& bot, const AppSettings& settings, Prompter& prompter,
                       const std::function<void()>& onReplaced = {});

}  // namespace zelk
