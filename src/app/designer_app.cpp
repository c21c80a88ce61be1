#include "app/designer_app.h"

#include <memory>

#include "app/main_dlg.h"
#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/paths.h"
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

int CDesignerApp::InitInstance(const std::vector<std::string>& parameters) {
    // The program-wide bot and settings: all zero bytes until the main window
    // loads them.
    auto bot = std::make_unique<BotRecord>();
    auto settings = std::make_unique<AppSettings>();
    QtPrompter prompter;
    ExecModalRunner runner;

    CMainDlg mainDlg(*bot, *settings, runner, prompter);
    prompter.SetOwner(&mainDlg);
    mainDlg.m_strStartDir = CurrentFolder();
    mainDlg.m_strCmdLineFile = CommandLineFile(parameters);
    runner.Run(mainDlg);
    return 0;
}

}  // namespace zelk
