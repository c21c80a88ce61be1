/*
 * Builds the whole archive in memory before opening the output file, so a failed build leaves the
 * disk alone.
 */
#include "package/package_file.h"

#include "platform/output_file.h"

namespace zelk {

PackageResult WritePackage(const std::string& path, std::span<const PackageEntry> entries) {
    std::string archive;
    if (const PackageResult built = BuildPackage(entries, archive); built != PackageResult::Done) return built;
    OutputFile file;
    if (!file.Open(path, OutputFile::Mode::Binary)) return PackageResult::WriteFailed;
    file.Write(archive);
    // Write returns nothing; its failures show up here.
    return file.Commit() ? PackageResult::Done : PackageResult::WriteFailed;
}

}  // namespace zelk
