#include "platform/output_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelk {
namespace fs = std::filesystem;

namespace {

// The file a path finally names: symlinks followed, also when the last one
// points at a file that does not exist yet.
std::string ResolveTarget(const std::string& path) {
    std::error_code error;
    fs::path current = path;
    for (int hops = 0; hops < 40 && fs::is_symlink(current, error); ++hops) {
        fs::path next = fs::read_symlink(current, error);
        if (error) break;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current.string();
}

std::FILE* CreateTemporaryBeside(const std::string& target, std::string& temporaryPath) {
#ifdef _WIN32
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = target + ".zelk-tmp" + std::to_string(attempt);
        if (std::FILE* file = std::fopen(temporaryPath.c_str(), "wbx")) return file;
    }
    return nullptr;
#else
    std::string pattern = target + ".zelk-XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return nullptr;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    temporaryPath = pattern;
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        ::unlink(pattern.c_str());
    }
    return file;
#endif
}

bool SyncToDisk([[maybe_unused]] std::FILE* file) {
#ifdef _WIN32
    return true;
#else
    int fd = ::fileno(file);
    // Devices and pipes cannot be synced; that is no write failure.
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
#endif
}

}  // namespace

OutputFile::~OutputFile() { Abandon(); }

bool OutputFile::Open(const std::string& path, Mode mode, Durability durability) {
    Abandon();
    mode_ = mode;
    durability_ = durability;
    failed_ = false;
    target_ = ResolveTarget(path);
    std::error_code error;
    fs::file_status status = fs::status(target_, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (fs::is_directory(status)) return false;
        file_ = std::fopen(target_.c_str(), "wb");  // a device or pipe: in place
        temporary_.clear();
        return file_ != nullptr;
    }
#ifndef _WIN32
    if (fs::exists(status) && ::access(target_.c_str(), W_OK) != 0) return false;
#endif
    file_ = CreateTemporaryBeside(target_, temporary_);
    return file_ != nullptr;
}

void OutputFile::Write(std::string_view bytes) {
    if (file_ == nullptr || failed_) return;
    if (mode_ == Mode::Binary) {
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
        return;
    }
    std::size_t start = 0;
    while (start < bytes.size() && !failed_) {
        std::size_t newline = bytes.find('\n', start);
        std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
        if (end > start && std::fwrite(bytes.data() + start, 1, end - start, file_) != end - start) failed_ = true;
        if (newline != std::string_view::npos && std::fwrite("\r\n", 1, 2, file_) != 2) failed_ = true;
        start = end + 1;
    }
}

bool OutputFile::Commit() {
    if (file_ == nullptr) return false;
    bool ok = !failed_ && std::fflush(file_) == 0 && !std::ferror(file_);
    if (ok && !temporary_.empty() && durability_ == Durability::Synced) ok = SyncToDisk(file_);
    if (std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
    if (temporary_.empty()) return ok;
    std::error_code error;
    if (ok) {
        fs::rename(temporary_, target_, error);
        ok = !error;
    }
    if (!ok) fs::remove(temporary_, error);
    temporary_.clear();
    return ok;
}

void OutputFile::Abandon() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code error;
        fs::remove(temporary_, error);
        temporary_.clear();
    }
}

}  // namespace zelk
