/*
 * Opens an archive held in memory with libzip and copies each entry out, so the result does not
 * depend on the archive afterwards. Problems are reported as failures of the running test; an
 * entry that does not read back is still added to the list.
 */
#include "package/zip_contents.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace zelk::test {

std::vector<ZipEntry> ReadZip(const std::string& archive) {
    zip_error_t error;
    zip_error_init(&error);
    // The zero tells libzip not to free the buffer: it stays the caller's and has to outlive the
    // open archive.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (zip == nullptr) {
        ADD_FAILURE() << "not a zip archive: " << zip_error_strerror(&error);
        zip_error_fini(&error);
        // A successful open takes over the source; after a failed one it still has to be freed
        // here.
        if (source) zip_source_free(source);
        return {};
    }
    zip_error_fini(&error);

    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        // The raw flag gives the name's stored bytes, so a Latin-1 name with the byte E9 compares
        // equal to the one put in.
        if (zip_stat_index(zip, index, ZIP_FL_ENC_RAW, &stat) != 0) {
            ADD_FAILURE() << "entry " << index << ": " << zip_strerror(zip);
            break;
        }
        ZipEntry entry{stat.name, std::string(stat.size, '\0'), stat.comp_method, stat.mtime,
                       zip_file_extra_fields_count(zip, index, ZIP_FL_LOCAL | ZIP_FL_CENTRAL)};
        zip_file_t* file = zip_fopen_index(zip, index, 0);
        const zip_int64_t read = file ? zip_fread(file, entry.bytes.data(), stat.size) : -1;
        // Closing reports a CRC that does not match what was read.
        const bool checked = file && zip_fclose(file) == 0;
        if (read != static_cast<zip_int64_t>(stat.size) || !checked) {
            ADD_FAILURE() << "entry " << stat.name << " does not read back: " << zip_strerror(zip);
        }
        entries.push_back(std::move(entry));
    }
    // Discarding closes the archive without writing and releases the source with it.
    zip_discard(zip);
    return entries;
}

}  // namespace zelk::test
