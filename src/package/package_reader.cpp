#include "package/package_reader.h"

#include "package/archive_path.h"
#include "package/zip_handles.h"
#include "platform/regular_file.h"

namespace zelk {
namespace {

using Archive = ZipArchive;
using Member = ZipFile;

// Opens the package for reading: a regular file only, opened without
// waiting; the archive owns the file from then on. As the game, it trusts
// the archive's directory and checks a member only when it is unpacked, so
// a package the game loads is not refused for a header it never reads.
Archive OpenArchive(const std::string& path, std::string& problem) {
    std::FILE* file = OpenRegularFileForReading(path);
    if (file == nullptr) {
        problem = "not a readable file";
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_filep_create(file, 0, -1, &error);
    if (source == nullptr) {
        std::fclose(file);
        zip_error_fini(&error);
        problem = "cannot be read";
        return nullptr;
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        problem = "not a package the game can read (a broken zip archive)";
    }
    zip_error_fini(&error);
    return archive;
}

const char* RefusalText(ArchivePathRefusal refusal) {
    switch (refusal) {
        case ArchivePathRefusal::Absolute: return "an absolute path";
        case ArchivePathRefusal::ParentComponent: return "a path that climbs out with \"..\"";
        case ArchivePathRefusal::ControlCharacter: return "a control character in its path";
        default: return "a path the game cannot look up";
    }
}

}  // namespace

PackageListing ListPackage(const std::string& packagePath, const std::function<bool(std::string_view)>& wanted) {
    PackageListing listing;
    Archive archive = OpenArchive(packagePath, listing.problem);
    if (!archive) return listing;
    listing.opened = true;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        if (raw == nullptr) continue;
        std::string path = raw;
        // The game takes either separator inside a package.
        for (char& ch : path) ch = ch == '\\' ? '/' : ch;
        if (!path.empty() && path.back() == '/') continue;  // a folder
        const ArchivePathRefusal refusal = CheckArchivePath(path);
        if (refusal != ArchivePathRefusal::None) {
            if (refusal != ArchivePathRefusal::EmptyComponent || wanted(path)) {
                listing.refused.push_back("the member \"" + std::string(raw) + "\" has " + RefusalText(refusal) +
                                          ", left out");
            }
            continue;
        }
        if (!wanted(path)) continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            listing.refused.push_back("the member \"" + path + "\" cannot be read, left out");
            continue;
        }
        listing.members.push_back({std::move(path), index, stat.size});
    }
    return listing;
}

void OpenedPackage::Closer::operator()(zip* archive) const { zip_discard(archive); }

std::unique_ptr<OpenedPackage> OpenedPackage::Open(const std::string& packagePath, std::string& problem) {
    Archive archive = OpenArchive(packagePath, problem);
    if (!archive) return nullptr;
    return std::unique_ptr<OpenedPackage>(new OpenedPackage(archive.release()));
}

PackageRead OpenedPackage::Read(const PackageMember& member, std::uint64_t maxSize) const {
    PackageRead read;
    if (member.size > maxSize) {
        read.problem = member.path + " is larger (" + std::to_string(member.size) + " bytes) than the " +
                       std::to_string(maxSize) + " bytes a game file may have";
        return read;
    }
    Member file(zip_fopen_index(archive_.get(), member.index, 0));
    if (!file) {
        read.problem = member.path + " cannot be unpacked (encrypted, or packed in a way the game cannot read)";
        return read;
    }
    // One byte more than the directory says, to see a member that holds more.
    std::string bytes(static_cast<std::size_t>(member.size) + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            read.problem = member.path + " is broken (its data does not unpack, or fails its checksum)";
            return read;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled != member.size) {
        read.problem =
            member.path + " does not hold the " + std::to_string(member.size) + " bytes its package says it has";
        return read;
    }
    bytes.resize(filled);
    read.bytes = std::move(bytes);
    return read;
}

}  // namespace zelk
