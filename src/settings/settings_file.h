// The settings file zelk.ini in the start folder: the two folders and the
// seven switches, key = value lines with CR LF line ends.
#pragma once

#include <string>

#include "core/app_settings.h"

namespace zelk {

// 0 read, 1 the file could not be opened (nothing changed).
int ReadSettingsFile(AppSettings& settings, const std::string& path);

// 0 written, 1 the file could not be written (the old file stays).
int WriteSettingsFile(const AppSettings& settings, const std::string& path);

}  // namespace zelk
