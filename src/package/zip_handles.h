// libzip's handles, closed when they go out of scope.
#pragma once

#include <zip.h>

#include <memory>

namespace zelk {

struct ZipArchiveDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipSourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

using ZipArchive = std::unique_ptr<zip_t, ZipArchiveDiscarder>;
using ZipSource = std::unique_ptr<zip_source_t, ZipSourceFreer>;
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

}  // namespace zelk
