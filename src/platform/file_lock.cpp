#include "platform/file_lock.h"

#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zelk {

#ifdef _WIN32

// No advisory locks here yet: every writer goes ahead, as before locking.
FileLock::FileLock(const std::string&, std::chrono::milliseconds) {}
FileLock::~FileLock() = default;

#else

namespace {

constexpr std::chrono::milliseconds kRetryEvery{10};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

// flock, not fcntl locks: an fcntl lock ends when the process closes any
// descriptor of the file, which the read that follows does.
FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) return;
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !(S_ISREG(held.st_mode) || S_ISDIR(held.st_mode))) {
            ::close(fd);
            return;
        }
        int result;
        while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && (errno == EWOULDBLOCK || errno == EINTR) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kRetryEvery);
        }
        if (result != 0) {
            // Other errors than a holder: a file system without locks, where
            // the writer goes ahead unlocked.
            busy_ = errno == EWOULDBLOCK || errno == EINTR;
            ::close(fd);
            return;
        }
        // The holder we waited for may have replaced the file (writers
        // rename a new file over the old one): the lock must be on the file
        // the path names now.
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && SameFile(now, held)) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

#endif

}  // namespace zelk
