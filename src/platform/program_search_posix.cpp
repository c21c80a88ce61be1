#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/program_search.h"

namespace zelk {
namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> FindIn(std::string_view folder, std::string_view name) {
    if (folder.empty()) folder = ".";  // an empty PATH entry is the current folder
    std::string path(folder);
    if (!path.ends_with('/')) path += '/';
    path += name;
    if (IsExecutableFile(path)) return path;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindProgram(std::string_view name, std::span<const std::string_view> fallbackFolders) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string_view::npos) {
        std::string path(name);
        if (IsExecutableFile(path)) return path;
        return std::nullopt;
    }
    const char* searchPath = std::getenv("PATH");
    std::string_view folders = searchPath ? searchPath : "";
    while (searchPath != nullptr) {
        const std::size_t colon = folders.find(':');
        if (auto found = FindIn(folders.substr(0, colon), name)) return found;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    for (std::string_view folder : fallbackFolders) {
        if (auto found = FindIn(folder, name)) return found;
    }
    return std::nullopt;
}

}  // namespace zelk
