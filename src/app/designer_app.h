// The application: records the start folder and the file named on the command
// line, runs the main window modally for the whole run and ends with it.
#pragma once

#include <string>
#include <vector>

namespace zelk {

// The first parameter that is not a switch, or empty text. A switch begins
// with '-' (and on Windows also with '/'; elsewhere that is an absolute path).
// Switches and further parameters are accepted and have no effect.
std::string CommandLineFile(const std::vector<std::string>& parameters);

// The switch the desktop entry starts the editor with: it then runs in the
// per-user configuration folder instead of the launcher's current folder.
inline constexpr const char kDesktopSwitch[] = "--desktop";
bool StartedFromDesktop(const std::vector<std::string>& parameters);

class CDesignerApp {
public:
    // Runs the editor; a QApplication must exist. Returns the exit status.
    int InitInstance(const std::vector<std::string>& parameters);
};

}  // namespace zelk
