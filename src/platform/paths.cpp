/*
 * Answers questions about folders and creates them, with file-system errors coming back as false
 * or an empty string instead of exceptions.
 */
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace zelk {

bool IsAbsoluteFolder(const char* path) {
#ifdef _WIN32
    return path[0] != '\0' && path[1] == ':';
#else
    if (path[0] != '/') return false;
    // The bare root (one or more separators only) is no folder to write into.
    for (const char* p = path; *p != '\0'; ++p) {
        // "//" gives false, "//a" gives true.
        if (*p != '/') return true;
    }
    return false;
#endif
}

bool CreateFolder(const char* path) {
    std::error_code error;
    // A folder that already exists also gives false, and missing parents are not created.
    return std::filesystem::create_directory(path, error) && !error;
}

std::string CurrentFolder() {
    std::error_code error;
    std::string folder = std::filesystem::current_path(error).string();
    if (error) return {};
    while (folder.size() > 1 && folder.back() == kPathSep) folder.pop_back();
    return folder;
}

bool IsFolder(const char* path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace zelk
