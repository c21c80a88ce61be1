#include "read/game_file_bytes.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/bounded_read.h"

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
    // Only regular files: a folder cannot be read, and a device or a pipe
    // could block or never end. The game's files are a few kilobytes.
    BoundedRead read = ReadWholeFile(path, kMaxGameFileSize);
    switch (read.fault) {
        case ReadFault::None: return std::move(read.bytes);
        case ReadFault::Missing: return Refuse(reason, std::strerror(ENOENT));
        case ReadFault::Folder: return Refuse(reason, std::strerror(EISDIR));
        case ReadFault::NotRegular: return Refuse(reason, "not a regular file");
        case ReadFault::TooLarge: return Refuse(reason, TooLarge());
        case ReadFault::Unreadable: break;
    }
    return Refuse(reason, std::strerror(read.error != 0 ? read.error : EIO));
}

}  // namespace zelk
