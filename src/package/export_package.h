// Export Package: the bot's package written to a file the user names, with
// the same messages in the editor and in zelk-cli.
#pragma once

#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"

namespace zelk {

// Writes the bot's package (see CollectBotEntries) to path, replacing a file
// there only once the whole archive is written, and shows one message: on
// success the path and the Package contents line, otherwise why not (a
// refused bot writes nothing). True when the package was written.
bool ExportPackage(const BotRecord& bot, const AppSettings& settings, const std::string& path, Prompter& prompter);

// File > Export Package...: asks for the file, suggesting the cleaned bot
// name with ".pk3", then ExportPackage. False when cancelled.
bool ExportPackageCommand(const BotRecord& bot, const AppSettings& settings, Prompter& prompter);

}  // namespace zelk
