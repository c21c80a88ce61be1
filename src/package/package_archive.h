// A package: the game's files as one zip archive (".pk3") that the game
// loads from its base folder, built in memory.
#pragma once

#include <span>
#include <string>

namespace zelk {

struct PackageEntry {
    std::string path;   // inside the archive, relative to the game's base folder; see CheckArchivePath
    std::string bytes;  // the file's contents, as they are to be unpacked
};

enum class [[nodiscard]] PackageResult{
    Done,
    NoEntries,      // a package holds at least one file
    RefusedPath,    // an entry's path fails CheckArchivePath
    DuplicatePath,  // two entries name the same path
    ArchiveFailed,  // the archive could not be built (no memory)
    OpenFailed,     // the file could not be made (a missing or read-only folder); nothing changed
    WriteFailed,    // the file could not be written; whatever was there is unchanged
};

// The archive of the entries, in the order given, each deflated, each with
// the time StampTime gives and the same attributes, so that the same
// entries give the same archive byte for byte when SOURCE_DATE_EPOCH is set.
// The archive is left empty unless the result is Done.
PackageResult BuildPackage(std::span<const PackageEntry> entries, std::string& archive);

}  // namespace zelk
