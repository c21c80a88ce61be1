// What a folder holds, to check that a refused command or a failed write
// left it exactly as it was.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace zelk::test {

// The folder's entries, not descending: each regular file with its bytes,
// each link with where it points, folders and FIFOs by their kind (a FIFO
// is never opened).
std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder);

// The same of every folder below it as well, keyed by the path relative to
// the folder ("base/tester/scripts/tester.bot"); links are not followed.
std::map<std::string, std::string> TreeSnapshot(const std::filesystem::path& folder);

}  // namespace zelk::test
