/*
 * Picks the absolute per-user folder and makes a folder the current one, telling of failure by an
 * empty string or false.
 */
#include "platform/user_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/paths.h"

namespace zelk {
namespace {

// The null test comes first because a path must not be built from a null pointer.
bool IsAbsolute(const char* path) { return path != nullptr && std::filesystem::path(path).is_absolute(); }

}  // namespace

std::string UserConfigFolder(const char* xdgConfigHome, const char* home) {
    std::filesystem::path base;
    if (IsAbsolute(xdgConfigHome)) {
        base = xdgConfigHome;
    } else if (IsAbsolute(home)) {
        // A home of "/home/tom" gives "/home/tom/.config/zelk".
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return (base / "zelk").string();
}

bool EnterFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Checked before the switch, so a failure here leaves the current folder alone.
    if (error || !IsFolder(folder.c_str())) return false;
    std::filesystem::current_path(folder, error);
    return !error;
}

}  // namespace zelk
