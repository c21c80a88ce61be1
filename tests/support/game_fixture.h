// A small game folder of our own for the game-folder tests, made from
// tests/fixtures/game: its loose/ tree as the folder's loose files, and
// pak0/ and Pak1/ zipped into pak0.pk3 and Pak1.pk3. Also archives with
// any member names at all, as a stranger may make them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace zelk::test {

using ZipMembers = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Writes a zip archive holding the members under exactly these names.
void WriteRawZip(const std::string& path, const ZipMembers& members);

// The members of a fixture tree, named by their paths below it.
ZipMembers TreeMembers(const std::string& tree);

class GameFixture {
public:
    GameFixture();
    std::string Folder() const { return dir_.str(); }
    std::string Path(const std::string& relative) const { return dir_.file(relative); }

private:
    TempDir dir_;
};

}  // namespace zelk::test
