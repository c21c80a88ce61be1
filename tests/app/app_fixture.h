// A main window started in a temporary start folder, with a scripted
// prompter and runner.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "app/main_dlg.h"
#include "core/app_settings.h"
#include "core/bot_record.h"
#include "qt/control_id.h"
#include "support/find_control.h"
#include "support/gui_scripted_runner.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {

// The user picks an item of a drop-down list.
inline void PickItem(QComboBox& list, int index) {
    list.setCurrentIndex(index);
    emit list.activated(index);
}

// The user replaces the text of a box by typing.
void TypeInto(QLineEdit& edit, const QString& text);

// Drops one file on the widget as a file manager does; true when it took it.
bool DropFile(QWidget& target, const std::string& path);

class MainWindowTest : public ::testing::Test {
protected:
    void Start(const std::string& cmdLineFile = {});

    // A control of the main window itself (not of a dialog it owns).
    template <typename T>
    T* Control(int id) {
        return FindControl<T>(*window, id);
    }
    void Trigger(int command);
    // A default bot named `name`, written as a project file to path.
    static void SaveBotNamed(const char* name, const std::string& path);
    // A started, shown window with a bot "Tom" saved as tom.zlk.
    void StartWithTom();
    void TypeName(const char* name);
    void WriteSettingsFile(const std::function<void(AppSettings&)>& change);

    TempDir start;
    std::unique_ptr<BotRecord> bot = std::make_unique<BotRecord>();
    AppSettings settings{};
    ScriptedPrompter prompter;
    ScriptedModalRunner runner;
    std::unique_ptr<CMainDlg> window;
};

}  // namespace zelk::test
