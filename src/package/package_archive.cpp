#include "package/package_archive.h"

#include <zip.h>

#include <memory>
#include <optional>

#include "package/archive_path.h"
#include "package/dos_time.h"
#include "package/zip_handles.h"
#include "platform/local_time.h"

namespace zelk {
namespace {

// Unpacked as an ordinary file that its owner may change and others read.
constexpr zip_uint32_t kEntryAttributes = 0100644u << 16;

using OpenArchive = ZipArchive;
using Source = ZipSource;

DosTime EntryTime() {
    const std::optional<std::tm> stamp = StampTime();
    return stamp ? ToDosTime(*stamp) : ToDosTime(std::tm{});
}

// Adds one entry that refers to the caller's bytes, which must outlive the
// archive.
PackageResult AddEntry(zip_t* archive, const PackageEntry& entry, DosTime time) {
    zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    if (data == nullptr) return PackageResult::ArchiveFailed;
    const zip_int64_t index = zip_file_add(archive, entry.path.c_str(), data, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(data);
        return zip_error_code_zip(zip_get_error(archive)) == ZIP_ER_EXISTS ? PackageResult::DuplicatePath
                                                                           : PackageResult::ArchiveFailed;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 9) != 0 ||
        zip_file_set_dostime(archive, at, time.time, time.date, 0) != 0 ||
        zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, kEntryAttributes) != 0) {
        return PackageResult::ArchiveFailed;
    }
    return PackageResult::Done;
}

bool ReadWhole(zip_source_t* source, std::string& bytes) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return false;
    if (zip_source_open(source) != 0) return false;
    bytes.resize(stat.size);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    // A short read counts as failure, so a cut archive is not passed on.
    return read >= 0 && static_cast<zip_uint64_t>(read) == stat.size;
}

}  // namespace

PackageResult BuildPackage(std::span<const PackageEntry> entries, std::string& archive) {
    archive.clear();
    if (entries.empty()) return PackageResult::NoEntries;
    for (const PackageEntry& entry : entries) {
        if (CheckArchivePath(entry.path) != ArchivePathRefusal::None) return PackageResult::RefusedPath;
    }

    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer) return PackageResult::ArchiveFailed;
    zip_error_init(&error);
    OpenArchive zip(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!zip) return PackageResult::ArchiveFailed;
    // A successful open hands our reference to the archive, while a failed one leaves it with us.
    // Taking the second reference only now keeps the count right on both paths.
    zip_source_keep(buffer.get());  // the bytes are read from it after the archive is closed

    const DosTime time = EntryTime();
    for (const PackageEntry& entry : entries) {
        const PackageResult added = AddEntry(zip.get(), entry, time);
        if (added != PackageResult::Done) return added;
    }
    // A failed close leaves the archive open, so it is still discarded on return.
    if (zip_close(zip.get()) != 0) return PackageResult::ArchiveFailed;
    zip.release();  // closed: nothing left to discard

    if (!ReadWhole(buffer.get(), archive)) {
        archive.clear();
        return PackageResult::ArchiveFailed;
    }
    return PackageResult::Done;
}

}  // namespace zelk
