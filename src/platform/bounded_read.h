// Reading a whole file the user named, within a size it can never reach
// when it is what it claims to be: a settings file, a bot's JSON document.
// Only a regular file (or a link to one) is read, and neither the look at
// it nor the open waits on a FIFO; the size is checked before the first
// byte is read, and again on the bytes themselves (a file may report no
// size at all and go on for gigabytes).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelk {

enum class ReadFault {
    None,
    Missing,     // no such file (or a link leading nowhere)
    Folder,      // a folder
    NotRegular,  // a FIFO, a socket or a device
    Unreadable,  // no permission, or a read error
    TooLarge,    // more than the limit
};

struct BoundedRead {
    ReadFault fault = ReadFault::None;
    std::string bytes;        // the whole file when fault is None
    std::uintmax_t size = 0;  // TooLarge: the size the file reports; 0 when it reported none
    int error = 0;            // Unreadable: the system's error number, 0 when it gave none
};

BoundedRead ReadWholeFile(const std::string& path, std::uintmax_t limit);

// What is wrong with the file, as a message names it before the file's
// name: "no such file", "a folder, not a file", "larger than such a file
// can be (2000000 bytes, at most 1048576 bytes)", ...
std::string DescribeReadFault(const BoundedRead& read, std::uintmax_t limit);

}  // namespace zelk
