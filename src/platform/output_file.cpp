#include "platform/output_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/regular_file.h"
#include "platform/unique_name.h"

#ifdef _WIN32
#include <process.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelk {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkHops = 40;

// Temporary files are named TARGET.zelk-tmp-PID-XXXXXX: the target's name,
// this marker, the writing process and six characters that make it unique.
constexpr const char* TemporaryInfix() { return ".zelk-tmp-"; }

long CurrentProcessId() {
#ifdef _WIN32
    return static_cast<long>(::_getpid());
#else
    return static_cast<long>(::getpid());
#endif
}

bool ProcessIsRunning([[maybe_unused]] long pid) {
#ifdef _WIN32
    return true;  // not known here: keep the file
#else
    // EPERM: it runs under another user.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#endif
}

// The process that made a temporary file, from what follows the marker:
// "PID-" and six characters. Nothing for any other name (nor for a number
// of more than nine digits, which is no process id).
std::optional<long> TemporaryOwner(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || rest.size() != dash + 7) return std::nullopt;
    long pid = 0;
    for (char c : rest.substr(0, dash)) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// The file a path finally names: symlinks followed, also when the last one
// points at a file that does not exist yet. Empty when the links never end
// (a link to itself, a loop, a chain too long to follow).
std::string ResolveTarget(const std::string& path) {
    std::error_code error;
    fs::path current = path;
    for (int hops = 0; fs::is_symlink(current, error); ++hops) {
        if (hops == kMaxLinkHops) return {};
        fs::path next = fs::read_symlink(current, error);
        if (error) return {};
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current.string();
}

#ifndef _WIN32
// The process's file-creation mask, read once: reading it means setting it
// for a moment, which other threads creating files would notice.
mode_t CreationMask() {
    static const mode_t mask = [] {
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    return mask;
}
#endif

// The temporary file takes the permissions of the target it replaces
// (targetMode), or those a new file gets.
std::FILE* CreateTemporaryBeside(const std::string& target, [[maybe_unused]] std::optional<unsigned> targetMode,
                                 std::string& temporaryPath) {
    const std::string prefix = target + TemporaryInfix() + std::to_string(CurrentProcessId()) + "-";
#ifdef _WIN32
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = prefix + std::to_string(100000 + attempt);
        if (std::FILE* file = std::fopen(temporaryPath.c_str(), "wbx")) return file;
    }
    return nullptr;
#else
    // Made with the mode it ends with, so that most files need no chmod: the
    // target's own, or what the creation mask leaves of rw for all.
    const mode_t wanted = targetMode ? static_cast<mode_t>(*targetMode & 07777) : 0666;
    std::string pattern;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        pattern = prefix + UniqueNameCharacters(6);
        fd = ::open(pattern.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, wanted);
        if (fd < 0 && errno != EEXIST) return nullptr;
    }
    if (fd < 0) return nullptr;
    // The mask took bits of the target's mode away, or the target has
    // set-id or sticky bits, which creating does not always keep.
    if (targetMode && (wanted & (CreationMask() | 07000)) != 0) ::fchmod(fd, wanted);
    temporaryPath = pattern;
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        ::unlink(pattern.c_str());
    }
    return file;
#endif
}

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// Calls visit with the name of each entry of the folder (none when it cannot
// be read).
template <typename Visit>
void ForEachNameIn(const fs::path& folder, Visit visit) {
#ifdef _WIN32
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        visit(it->path().filename().string());
    }
#else
    // Names only, without a path object each: the folder is read before
    // every generation.
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) visit(std::string_view(entry->d_name));
    ::closedir(dir);
#endif
}

// Removes, from one folder, what writers of the targets named left behind
// when they were killed before they could clean up: temporary files of those
// targets whose process has ended. Those of a writer still running are left
// alone.
void RemoveStaleTemporariesIn(const fs::path& folder, const std::vector<std::string>& targetNames) {
    std::vector<fs::path> stale;
    ForEachNameIn(folder, [&](std::string_view name) {
        const std::size_t marker = name.rfind(TemporaryInfix());
        if (marker == std::string_view::npos) return;
        const std::string_view target = name.substr(0, marker);
        bool ours = false;
        for (const std::string& targetName : targetNames) ours = ours || target == targetName;
        if (!ours) return;
        const std::optional<long> owner =
            TemporaryOwner(name.substr(marker + std::string_view(TemporaryInfix()).size()));
        if (!owner || ProcessIsRunning(*owner)) return;
        fs::path path = folder / fs::path(std::string(name));
        std::error_code error;
        if (fs::is_regular_file(fs::symlink_status(path, error))) stale.push_back(std::move(path));
    });
    std::error_code error;
    for (const fs::path& path : stale) fs::remove(path, error);
}

std::optional<WriteFault>& CurrentWriteFault() {
    static std::optional<WriteFault> fault;
    return fault;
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

void RemoveStaleTemporaries(std::span<const std::string> targets) {
    std::vector<std::pair<fs::path, std::vector<std::string>>> folders;
    for (const std::string& target : targets) {
        const fs::path path(target);
        const fs::path folder = FolderOf(path);
        auto found = std::find_if(folders.begin(), folders.end(), [&](const auto& f) { return f.first == folder; });
        if (found == folders.end()) found = folders.insert(folders.end(), {folder, {}});
        found->second.push_back(path.filename().string());
    }
    for (const auto& [folder, names] : folders) RemoveStaleTemporariesIn(folder, names);
}

bool OutputFile::Open(const std::string& path, Mode mode, Durability durability, StaleTemporaries stale) {
    Abandon();
    mode_ = mode;
    durability_ = durability;
    failed_ = false;
    finished_ = false;
    reason_.clear();
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_symlink(status)) {
        target_ = ResolveTarget(path);
        if (target_.empty()) return Fail(ELOOP);
        status = fs::status(target_, error);
    } else {
        target_ = path;
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (fs::is_directory(status)) return Fail(EISDIR);
        file_ = OpenCharacterDeviceForWriting(target_);  // a device: in place; anything else refused
        temporary_.clear();
        return file_ != nullptr || Fail("not a regular file");
    }
#ifndef _WIN32
    if (fs::exists(status) && ::access(target_.c_str(), W_OK) != 0) return Fail(errno);
#endif
    // A link's target lies elsewhere than the caller looked.
    if (stale == StaleTemporaries::Remove || target_ != path) {
        const fs::path resolved(target_);
        RemoveStaleTemporariesIn(FolderOf(resolved), {resolved.filename().string()});
    }
    std::optional<unsigned> targetMode;
    if (fs::exists(status)) targetMode = static_cast<unsigned>(status.permissions());
    errno = 0;
    file_ = CreateTemporaryBeside(target_, targetMode, temporary_);
    if (file_ == nullptr) return Fail(errno != 0 ? errno : EIO);
    // Bytes as given go to the system in one write each.
    if (mode_ == Mode::Binary) std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

bool OutputFile::Fail(int error) { return Fail(std::strerror(error != 0 ? error : EIO)); }

bool OutputFile::Fail(const char* reason) {
    if (reason_.empty()) reason_ = reason;
    failed_ = true;
    return false;
}

void SetWriteFault(std::optional<WriteFault> fault) { CurrentWriteFault() = std::move(fault); }

void OutputFile::Write(std::string_view bytes) {
    if (file_ == nullptr || failed_) return;
    if (const auto& fault = CurrentWriteFault(); fault && std::string_view(target_).ends_with(fault->targetEnd)) {
        Fail(fault->error);
        return;
    }
    if (mode_ == Mode::Binary) {
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail(errno);
        return;
    }
    std::size_t start = 0;
    while (start < bytes.size() && !failed_) {
        std::size_t newline = bytes.find('\n', start);
        std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
        if (end > start && std::fwrite(bytes.data() + start, 1, end - start, file_) != end - start) Fail(errno);
        if (newline != std::string_view::npos && std::fwrite("\r\n", 1, 2, file_) != 2) Fail(errno);
        start = end + 1;
    }
}

bool OutputFile::Commit() { return Finish() && Replace(); }

bool OutputFile::Finish() {
    if (file_ == nullptr) return false;
    if (!failed_ && std::fflush(file_) != 0) Fail(errno);
    if (!failed_ && std::ferror(file_)) Fail(EIO);
    if (!failed_ && !temporary_.empty() && durability_ == Durability::Synced && !SyncToDisk(file_)) Fail(errno);
    if (std::fclose(file_) != 0) Fail(errno);
    file_ = nullptr;
    if (failed_) {
        Abandon();
        return false;
    }
    finished_ = true;
    return true;
}

bool OutputFile::Replace() {
    if (!finished_) return false;
    finished_ = false;
    if (temporary_.empty()) return true;  // a device, written in place
#ifdef _WIN32
    std::error_code error;
    fs::rename(temporary_, target_, error);
    const int failure = error ? error.value() : 0;
#else
    const int failure = ::rename(temporary_.c_str(), target_.c_str()) == 0 ? 0 : errno;
#endif
    if (failure != 0) {
        Fail(failure);
        Abandon();
        return false;
    }
    temporary_.clear();
    return true;
}

void OutputFile::Abandon() {
    finished_ = false;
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
