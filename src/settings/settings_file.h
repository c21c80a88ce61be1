// The settings file zelk.ini in the start folder: the two folders and the
// seven switches, key = value lines with CR LF line ends.
#pragma once

#include <cstdint>
#include <string>

#include "core/app_settings.h"

namespace zelk {

enum class [[nodiscard]] SettingsFileResult{
    Ok,
    Failed,    // reading: not opened (nothing changed); writing: not written (the old file stays)
    TooLarge,  // reading: larger than kMaxSettingsFileSize, not read (nothing changed)
};

// A settings file is a few hundred bytes; one far larger is no settings
// file, and is not read at all.
inline constexpr std::uintmax_t kMaxSettingsFileSize = 1u << 20;

// Reads the file in one pass; a missing, unreadable or too large file
// changes nothing.
SettingsFileResult ReadSettingsFile(AppSettings& settings, const std::string& path);

// What the editor and zelk-cli tell the user when the settings file was
// too large to be read (TooLarge): the file (its path as the message shows
// it, Prompter::PathText), the bound, and what to do.
std::string SettingsFileMessage(const std::string& shownPath);
SettingsFileResult WriteSettingsFile(const AppSettings& settings, const std::string& path);

}  // namespace zelk
