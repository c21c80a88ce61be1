#include "read/loose_game_view.h"

#include <filesystem>
#include <system_error>

#include "core/text_paths.h"
#include "platform/paths.h"
#include "read/game_file_bytes.h"

namespace zelk {
namespace {

// An empty folder is the current one.
std::string WithSeparator(std::string folder) {
    if (folder.empty()) folder = ".";
    if (folder.back() != kPathSep) folder += kPathSep;
    return folder;
}

std::string RealPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    return error ? std::string() : real.string();
}

}  // namespace

LooseGameView::LooseGameView(std::string folder) : folder_(WithSeparator(std::move(folder))) {
    const std::string real = RealPath(folder_);
    realFolder_ = real.empty() ? folder_ : WithSeparator(real);
}

std::string LooseGameView::DiskPath(const std::string& path) const {
    std::string native = path;
    ToNativeSeparators(native);
    return folder_ + native;
}

bool LooseGameView::Confines(const std::string& diskPath) const {
    const std::string real = RealPath(diskPath);
    return !real.empty() && real.compare(0, realFolder_.size(), realFolder_) == 0;
}

ViewFile LooseGameView::Read(const std::string& path) const {
    ViewFile file;
    const std::string disk = DiskPath(path);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(disk, error))) {
        // A link that never ends has no real path; reading it fails below.
        const std::string real = RealPath(disk);
        if (!real.empty() && !Confines(disk)) {
            file.refusal = path + " leads outside the game folder (to " + real + ")";
            return file;
        }
    }
    file.where = disk;
    file.bytes = ReadGameFileBytes(disk, &file.reason);
    return file;
}

}  // namespace zelk
