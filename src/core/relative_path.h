// The one check of a path that must stay below the folder it is relative
// to: the file names a bot's texts hold, the names the reader follows from
// the game's files, and the paths inside a package.
#pragma once

#include <string_view>

namespace zelk {

enum class [[nodiscard]] RelativePathFault{
    None,
    Empty,
    Absolute,         // from the root, or with a drive letter ("C:")
    EmptyComponent,   // "bots//x.c", "bots/": no name between two separators
    ParentComponent,  // "..": it would climb out of the folder
};

enum class PathSeparators {
    Slash,             // '/' only: a backslash is part of a name (inside an archive)
    SlashOrBackslash,  // both, as the game's files and the record may hold them
};

RelativePathFault CheckRelativePath(std::string_view path, PathSeparators separators);

}  // namespace zelk
