// The per-user folder of the editor when the desktop starts it: a launcher's
// current folder is the home folder or "/", no place for zelk.ini and
// defbot.ini.
#pragma once

#include <string>

namespace zelk {

// $XDG_CONFIG_HOME/zelk, else $HOME/.config/zelk; empty when neither gives
// an absolute folder (a relative XDG_CONFIG_HOME is ignored, as the base
// directory rules ask). Either argument may be null.
std::string UserConfigFolder(const char* xdgConfigHome, const char* home);

// Creates the folder with the folders above it when missing and makes it the
// current folder. False when either fails; the current folder then stays.
bool EnterFolder(const std::string& folder);

}  // namespace zelk
