// What a package of a bot is compared with: the files a real Create source
// writes into a fresh base folder with the game's layout (BuildFold set,
// UseBotFold clear).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/bot_record.h"
#include "package/zip_contents.h"

namespace zelk::test {

using Files = std::map<std::string, std::string>;  // path relative to the base folder -> bytes

Files GeneratedWithGameLayout(const BotRecord& bot, bool perSkill, const std::filesystem::path& base);

Files FilesOf(const std::vector<ZipEntry>& entries);

}  // namespace zelk::test
