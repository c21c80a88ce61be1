#include "platform/bounded_read.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"

namespace zelk {
namespace {

// Looks at the path without opening it: a FIFO is told apart before any open.
ReadFault FaultOfKind(const std::string& path, int* systemError = nullptr) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return ReadFault::Missing;
    if (error) {
        if (systemError != nullptr) *systemError = error.value();
        return ReadFault::Unreadable;
    }
    if (status.type() == std::filesystem::file_type::directory) return ReadFault::Folder;
    if (status.type() != std::filesystem::file_type::regular) return ReadFault::NotRegular;
    return ReadFault::None;
}

}  // namespace

BoundedRead ReadWholeFile(const std::string& path, std::uintmax_t limit) {
    BoundedRead read;
    read.fault = FaultOfKind(path, &read.error);
    if (read.fault != ReadFault::None) return read;
    std::error_code error;
    const std::uintmax_t reported = std::filesystem::file_size(path, error);
    if (!error && reported > limit) {
        read.fault = ReadFault::TooLarge;
        read.size = reported;
        return read;
    }
    // The open checks the kind again, in case the file was swapped for a
    // FIFO after the look above.
    errno = 0;
    std::FILE* file = OpenRegularFileForReading(path);
    if (file == nullptr) {
        read.error = errno;
        const ReadFault now = FaultOfKind(path);
        read.fault = now == ReadFault::None ? ReadFault::Unreadable : now;
        return read;
    }
    char chunk[16384];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        read.bytes.append(chunk, count);
        if (read.bytes.size() > limit) {
            read.fault = ReadFault::TooLarge;
            break;
        }
    }
    if (read.fault == ReadFault::None && std::ferror(file) != 0) {
        read.fault = ReadFault::Unreadable;
        read.error = errno;
    }
    std::fclose(file);
    if (read.fault != ReadFault::None) read.bytes.clear();
    return read;
}

std::string DescribeReadFault(const BoundedRead& read, std::uintmax_t limit) {
    switch (read.fault) {
        case ReadFault::None: return {};
        case ReadFault::Missing: return "no such file";
        case ReadFault::Folder: return "a folder, not a file";
        case ReadFault::NotRegular: return "not a regular file (a FIFO, a device or a socket)";
        case ReadFault::Unreadable: return "the file cannot be read";
        case ReadFault::TooLarge:
            return "larger than such a file can be (" +
                   (read.size > 0 ? std::to_string(read.size) + " bytes, " : std::string()) + "at most " +
                   std::to_string(limit) + " bytes)";
    }
    return {};
}

}  // namespace zelk
