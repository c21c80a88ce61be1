// The entries of a bot's package as the tests build it.
#pragma once

#include <string>
#include <vector>

#include "package/package_archive.h"

namespace zelk::test {

// A bot's files under the game's layout, not in sorted order, with an empty
// file, a file of noise that does not compress, a name in Latin-1 and a long
// file that compresses well.
std::vector<PackageEntry> BotEntries();

std::vector<std::string> PathsOf(const std::vector<PackageEntry>& entries);

}  // namespace zelk::test
