#include "platform/regular_file.h"

#ifdef _WIN32
#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelk {

#ifdef _WIN32

// No FIFOs to wait on here; the check and the open are two steps.
std::FILE* OpenRegularFileForReading(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    return std::fopen(path.c_str(), "rb");
}

std::FILE* OpenCharacterDeviceForWriting(const std::string&) { return nullptr; }

#else

namespace {

// Opens without waiting (O_NONBLOCK), keeps the descriptor only when it is
// of the wanted kind, then makes it blocking again for ordinary stdio use.
std::FILE* OpenOfKind(const std::string& path, int access, mode_t kind, const char* mode) {
    const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || (info.st_mode & S_IFMT) != kind || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, mode);
    if (file == nullptr) ::close(fd);
    return file;
}

}  // namespace

std::FILE* OpenRegularFileForReading(const std::string& path) { return OpenOfKind(path, O_RDONLY, S_IFREG, "rb"); }

std::FILE* OpenCharacterDeviceForWriting(const std::string& path) { return OpenOfKind(path, O_WRONLY, S_IFCHR, "wb"); }

#endif

}  // namespace zelk
