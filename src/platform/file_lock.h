// An advisory lock on a file for the length of a read-modify-write, so that
// two programs changing the same file one after the other lose no update.
// Only programs that take the lock themselves are kept out; the file
// stays readable and writable for everyone else.
#pragma once

#include <chrono>
#include <string>

namespace zelk {

class FileLock {
public:
    // How long a second writer waits for the first before it gives up.
    static constexpr std::chrono::milliseconds kPatience{5000};

    // Takes an exclusive lock on the file or folder the path names (links
    // followed), waiting up to `patience` while another program holds it. A
    // path that names neither (nothing there yet, a FIFO, a device) is not
    // locked: there is nothing to protect, and the open that follows
    // reports it. A folder is locked for writes of several files below it.
    explicit FileLock(const std::string& path, std::chrono::milliseconds patience = kPatience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when another program held the file for the whole patience.
    bool Obtained() const { return !busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

}  // namespace zelk
