// Opening the files a user names without ever waiting on them. Opening a
// FIFO waits for the other end, and a device may hand out endless or
// unrelated bytes; so a file that is read is opened only when it is a
// regular file (or a link to one), and the check and the open never block.
#pragma once

#include <cstdio>
#include <string>

namespace zelk {

// The file for reading in binary mode, or nullptr when it is missing, not
// readable, or not a regular file (a folder, a FIFO, a socket, a device).
std::FILE* OpenRegularFileForReading(const std::string& path);

// A device to be written in place (/dev/null, /dev/full), or nullptr when
// the path names anything else: a FIFO and a socket are refused, since
// writing them waits on another program.
std::FILE* OpenCharacterDeviceForWriting(const std::string& path);

}  // namespace zelk
