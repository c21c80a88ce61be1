// The settings file zelk.ini in the start folder: the two folders and the
// seven switches, key = value lines with CR LF line ends.
#pragma once

#include <string>

#include "core/app_settings.h"

namespace zelk {

enum class [[nodiscard]] SettingsFileResult {
    Ok,
    Failed,  // reading: not opened (nothing changed); writing: not written (the old file stays)
};

SettingsFileResult ReadSettingsFile(AppSettings& settings, const std::string& path);
SettingsFileResult WriteSettingsFile(const AppSettings& settings, const std::string& path);

}  // namespace zelk
