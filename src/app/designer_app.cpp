#include "app/designer_app.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/main_dlg.h"
#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/paths.h"
#include "platform/user_folder.h"
#include "qt/qt_prompter.h"

namespace zelk {

namespace {

bool IsSwitch(const std::string& parameter) {
    if (parameter.empty()) return false;
#ifdef _WIN32
    if (parameter[0] == '/') return true;
#endif
    return parameter[0] == '-';
}

}  // namespace

std::string CommandLineFile(const std::vector<std::string>& parameters) {
    for (const std::string& parameter : parameters) {
        if (!parameter.empty() && !IsSwitch(parameter)) return parameter;
    }
    return {};
}

bool StartedFromDesktop(const std::vector<std::string>& parameters) {
    for (const std::string& parameter : parameters) {
        if (parameter == kDesktopSwitch) return true;
    }
    return false;
}

int CDesignerApp::InitInstance(const std::vector<std::string>& parameters) {
    // The program-wide bot and settings: all zero bytes until the main window
    // loads them.
    auto bot = std::make_unique<BotRecord>();
    auto settings = std::make_unique<AppSettings>();
    QtPrompter prompter;
    ExecModalRunner runner;

    CMainDlg mainDlg(*bot, *settings, runner, prompter);
    prompter.SetOwner(&mainDlg);
    std::string cmdLineFile = CommandLineFile(parameters);
    if (StartedFromDesktop(parameters)) {
        // The file keeps naming the same file after the folder changes.
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(cmdLineFile, error);
        if (!cmdLineFile.empty() && !error) cmdLineFile = absolute.string();
        // When the folder cannot be made, the launcher's folder stays.
        static_cast<void>(EnterFolder(UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))));
    }
    mainDlg.m_strStartDir = CurrentFolder();
    mainDlg.m_strCmdLineFile = cmdLineFile;
    runner.Run(mainDlg);
    return 0;
}

}  // namespace zelk
