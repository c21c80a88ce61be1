// Writing a package to a file.
#pragma once

#include <span>
#include <string>

#include "package/package_archive.h"

namespace zelk {

// Builds the archive of the entries (see BuildPackage) and writes it to the
// file at path, replacing it only once the whole archive is written: when
// the result is not Done, a file that was there is unchanged, and nothing is
// written at all for a refused entry. On OpenFailed and WriteFailed, reason
// (when given) says why in the system's words.
PackageResult WritePackage(const std::string& path, std::span<const PackageEntry> entries,
                           std::string* reason = nullptr);

}  // namespace zelk
