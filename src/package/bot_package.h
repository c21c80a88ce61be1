// A bot as a package: the files Create source writes for it, byte for byte,
// laid out as the game looks them up from its base folder
// (botfiles/bots/x_c.c, scripts/x.bot), whatever the folder settings say.
#pragma once

#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "package/package_archive.h"

namespace zelk {

struct BotPackageEntries {
    std::vector<PackageEntry> entries;  // sorted by path; empty unless every file was generated
    // Why not: Create source's messages, or a reason of the package's own.
    // Empty on success.
    std::vector<std::string> refusal;
    // Create source's warnings on a bot it wrote (a placeholder its
    // situation does not get), to show after the success message.
    std::vector<std::string> warnings;
};

// The files Create source would write with the settings given except for
// the folders: the game's folder layout (BuildFold set) and no bot folder
// (UseBotFold clear), built in memory. TabSkill decides between one set of
// weight and chat files and one per level. A bot Create source refuses gives
// its message and no entries; so does a file name that would put a file
// outside the base folder.
BotPackageEntries CollectBotEntries(const BotRecord& bot, const AppSettings& settings);

// The success line that lists the files inside and says where the package
// goes: "Package contents: a, b; put the package in the game's base folder".
std::string PackageContentsLine(const std::vector<PackageEntry>& entries);

}  // namespace zelk
