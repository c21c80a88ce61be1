#include "read/game_file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"

namespace zelk {

std::optional<std::string> ReadGameFileBytes(const std::string& path) {
    std::error_code error;
    // Only regular files: a folder cannot be read, and a device or a pipe
    // could block or never end. The game's files are a few kilobytes.
    if (!std::filesystem::is_regular_file(path, error) || error) return std::nullopt;
    auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxGameFileSize) return std::nullopt;
    // Checked again by the open itself, in case the file was swapped for a
    // FIFO after the look above.
    std::FILE* file = OpenRegularFileForReading(path);
    if (file == nullptr) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char chunk[16384];
    std::size_t count = 0;
    // The size a file reports is not always what it holds: the kernel's own
    // files (/proc/self/pagemap) report none and go on for gigabytes. The
    // bytes read are held to the same limit.
    bool tooLong = false;
    while (!tooLong && (count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, count);
        tooLong = bytes.size() > kMaxGameFileSize;
    }
    bool failed = tooLong || std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace zelk
