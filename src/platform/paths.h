// Paths and folders, the portable way: the native separator, the absolute
// folder test that replaces the drive-letter test, folder creation and the
// start folder.
#pragma once

#include <string>

namespace zelk {

#ifdef _WIN32
inline constexpr char kPathSep = '\\';
#else
inline constexpr char kPathSep = '/';
#endif

// True for a folder path the generation may use: on POSIX one that starts
// with '/' and is not the bare root; on Windows one with a drive letter.
bool IsAbsoluteFolder(const char* path);

// Creates one folder. False when it could not be created (it exists already,
// its parent is missing, no right to write ...).
bool CreateFolder(const char* path);

// The process's current folder without a trailing separator; empty on failure.
std::string CurrentFolder();

// True when the path names an existing folder.
bool IsFolder(const char* path);

}  // namespace zelk
