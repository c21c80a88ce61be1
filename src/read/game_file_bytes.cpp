#include "read/game_file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"

namespace zelk {

namespace {

std::nullopt_t Refuse(std::string* reason, std::string why) {
    if (reason != nullptr) *reason = std::move(why);
    return std::nullopt;
}

// What a file over the bound is told: the bound, and that no file of a bot is that large.
std::string TooLarge() {
    return "larger than " + std::to_string(kMaxGameFileSize >> 20) + " MB, more than any file of a bot can be";
}

}  // namespace

std::optional<std::string> ReadGameFileBytes(const std::string& path, std::string* reason) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Only regular files: a folder cannot be read, and a device or a pipe
    // could block or never end. The game's files are a few kilobytes.
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return Refuse(reason, std::strerror(ENOENT));
    if (error) return Refuse(reason, error.message());
    if (fs::is_directory(status)) return Refuse(reason, std::strerror(EISDIR));
    if (!fs::is_regular_file(status)) return Refuse(reason, "not a regular file");
    auto size = fs::file_size(path, error);
    if (error) return Refuse(reason, error.message());
    if (size > kMaxGameFileSize) return Refuse(reason, TooLarge());
    // Checked again by the open itself, in case the file was swapped for a
    // FIFO after the look above.
    errno = 0;
    std::FILE* file = OpenRegularFileForReading(path);
    if (file == nullptr) return Refuse(reason, std::strerror(errno != 0 ? errno : EIO));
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
    const bool readFailed = std::ferror(file) != 0;
    const int readError = errno;
    std::fclose(file);
    if (tooLong) return Refuse(reason, TooLarge());
    if (readFailed) return Refuse(reason, std::strerror(readError != 0 ? readError : EIO));
    return bytes;
}

}  // namespace zelk
