// An archive's entries as libzip reads them back, for the package tests.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace zelk::test {

struct ZipEntry {
    std::string path;  // the bytes stored, not converted to UTF-8
    std::string bytes;
    std::uint16_t method = 0;      // ZIP_CM_...
    std::time_t time = 0;          // as libzip gives it: the entry's time in the local time zone
    std::int64_t extraFields = 0;  // in the local header and the central directory together
};

// The entries in the archive's order, every one read whole and its checksum
// checked. Fails the current test and gives nothing when the archive is not
// a consistent zip archive.
std::vector<ZipEntry> ReadZip(const std::string& archive);

}  // namespace zelk::test
