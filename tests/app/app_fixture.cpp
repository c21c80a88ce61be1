#include "app_fixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "core/project_file.h"
#include "qt/latin1.h"
#include "settings/settings_file.h"

namespace zelk::test {

void TypeInto(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

bool DropFile(QWidget& target, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(FromLocalPath(path))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

void MainWindowTest::Start(const std::string& cmdLineFile) {
    window = std::make_unique<CMainDlg>(*bot, settings, runner, prompter);
    window->m_strStartDir = start.str();
    window->m_strCmdLineFile = cmdLineFile;
    window->OnOpen();
}

void MainWindowTest::Trigger(int command) {
    if (QAction* action = FindControl<QAction>(*window, command)) action->trigger();
}

void MainWindowTest::SaveBotNamed(const char* name, const std::string& path) {
    auto saved = std::make_unique<BotRecord>();
    SetBotDefaults(*saved);
    CopyBytesToField(name, saved->name, sizeof saved->name);
    ASSERT_EQ(WriteProjectFile(*saved, path), ProjectFileResult::Ok);
}

void MainWindowTest::StartWithTom() {
    SaveBotNamed("Tom", start.file("tom.zlk"));
    Start(start.file("tom.zlk"));
    window->show();
}

void MainWindowTest::TypeName(const char* name) {
    TypeInto(*Control<QLineEdit>(CMainDlg::kIdName), QString::fromLatin1(name));
}

// Call this before Start to have the window open with these values; change starts from the
// defaults and sets only what differs.
void MainWindowTest::WriteSettingsFile(const std::function<void(AppSettings&)>& change) {
    AppSettings saved{};
    SetSettingsDefaults(saved);
    change(saved);
    ASSERT_EQ(zelk::WriteSettingsFile(saved, StartFolderFile(start.str(), "zelk.ini")), SettingsFileResult::Ok);
}

}  // namespace zelk::test
