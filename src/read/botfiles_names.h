// File names read from the game's files are names below its botfiles folder.
// One that is absolute or climbs out with ".." is refused before anything is
// read from it: a stranger's bot must not make the reader copy files from
// elsewhere into the project (which a later generation would overwrite).
#pragma once

#include <string_view>

namespace zelk {

// True when the name stays below the folder it is relative to: not empty,
// not absolute (no leading slash or backslash, no drive letter), and no
// component that is "..".
bool IsNameBelowFolder(std::string_view name);

}  // namespace zelk
