#include "package/package_file.h"

#include "platform/output_file.h"

namespace zelk {

PackageResult WritePackage(const std::string& path, std::span<const PackageEntry> entries, std::string* reason) {
    std::string archive;
    if (const PackageResult built = BuildPackage(entries, archive); built != PackageResult::Done) return built;
    OutputFile file;
    const bool opened = file.Open(path, OutputFile::Mode::Binary);
    if (opened) {
        file.Write(archive);
        if (file.Commit()) return PackageResult::Done;
    }
    if (reason != nullptr) *reason = file.FailureReason();
    return opened ? PackageResult::WriteFailed : PackageResult::OpenFailed;
}

}  // namespace zelk
