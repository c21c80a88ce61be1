// The paths of a package's entries: relative to the game's base folder,
// folders separated by '/', as the game looks files up inside an archive.
#pragma once

#include <string_view>

namespace zelk {

enum class [[nodiscard]] ArchivePathRefusal{
    None,
    Empty,
    Absolute,          // starts with '/' or a drive letter
    EmptyComponent,    // "a//b", or a trailing '/'
    ParentComponent,   // a ".." component
    Backslash,         // no separator inside an archive
    ControlCharacter,  // below ' ', or DEL
};

// Why the path cannot name an entry; None when it can. A path that could
// climb out of the folder it is unpacked into, or that names a folder, is
// refused.
ArchivePathRefusal CheckArchivePath(std::string_view path);

}  // namespace zelk
