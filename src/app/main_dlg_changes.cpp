// The main window and the bot's changes: the title tells whether the bot
// differs from what was last saved or loaded, every change is a step of
// Edit > Undo, the commands that would drop changes ask first, the status
// bar repeats the last result, and File > Recent Bots reopens a file.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/help_dlg.h"
#include "app/main_dlg.h"
#include "app/recent_files.h"
#include "app/title_texts.h"
#include "app/window_state.h"
#include "core/bot_commands.h"
#include "qt/latin1.h"

namespace zelk {
namespace {

// A command's or button's text without its mnemonic marks.
QString PlainText(QString text) { return text.remove(QChar('&')); }

// A message on one line.
QString OneLine(const std::string& message) {
    return FromLatin1(message).split(QChar('\n'), Qt::SkipEmptyParts).join(QChar(' ')).simplified();
}

QString FileNameOf(const std::string& path) { return QFileInfo(FromLocalPath(path)).fileName(); }

}  // namespace

void CMainDlg::UpdateTitle() { setWindowTitle(MainWindowTitle(m_history->DisplayName(), m_history->HasChanges())); }

void CMainDlg::ShowResult(const QString& text) {
    m_statusBar->showMessage(text);
    m_resultShown = true;
}

void CMainDlg::AfterCommand(const QString& what) {
    m_history->Commit(PlainText(what));
    // A command that told no result of its own: its last message.
    if (!m_resultShown && m_relay.Shown() != m_messagesSeen) m_statusBar->showMessage(OneLine(m_relay.Last()));
    m_resultShown = false;
    m_messagesSeen = m_relay.Shown();
    UpdateTitle();
    // The keyboard comes back to the window once the command's dialogs are
    // gone, also where no window manager hands it back.
    if (isVisible()) activateWindow();
}

void CMainDlg::ReplaceBot(const BotRecord& replacement, const QString& what) {
    m_history->Replace(replacement, what);
    UpdateTitle();
}

bool CMainDlg::SaveToProjectFile() {
    const std::string path = m_history->ProjectPath();
    if (path.empty()) return SaveAs();
    if (!SaveBotFile(m_bot, path, m_prompter)) return false;
    Saved(path);
    return true;
}

bool CMainDlg::SaveAs() {
    std::string chosen;
    if (!SaveBot(m_bot, m_settings, m_prompter, &chosen)) return false;
    Saved(chosen);
    return true;
}

void CMainDlg::Saved(const std::string& path) {
    m_history->MarkSaved(path);
    NoteProjectFile(path, "Saved ");
}

void CMainDlg::Loaded(const std::string& path) {
    m_history->Start(path);
    NoteProjectFile(path, "Loaded ");
}

void CMainDlg::LoadProjectFile(const std::string& path) {
    if (MayDropChanges() && LoadBotFile(m_bot, path, m_prompter, [this] { RefreshIdentity(); })) Loaded(path);
}

// A file saved or loaded goes first in Recent Bots.
void CMainDlg::NoteProjectFile(const std::string& path, const QString& done) {
    if (m_windowState) RecentFiles(m_windowState->Store()).Add(FromLocalPath(path));
    RebuildRecentMenu();
    ShowResult(done + FileNameOf(path));
    UpdateTitle();
}

bool CMainDlg::MayDropChanges() {
    if (!m_history->HasChanges()) return true;
    switch (m_prompter.AskSaveChanges(SaveChangesQuestion(m_history->DisplayName()), {})) {
        // A cancelled or failed save keeps the bot and the window.
        case SaveChangesAnswer::Save: return SaveToProjectFile();
        case SaveChangesAnswer::Discard: return true;
        case SaveChangesAnswer::Cancel: break;
    }
    return false;
}

void CMainDlg::RebuildRecentMenu() {
    if (!m_recentMenu) return;
    m_recentMenu->clear();
    const QStringList paths = m_windowState ? RecentFiles(m_windowState->Store()).List() : QStringList();
    int number = 0;
    for (const QString& path : paths) {
        QAction* action = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(++number).arg(QFileInfo(path).fileName().replace("&", "&&")));
        action->setToolTip(path);
        action->setStatusTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { OnRecentBot(path); });
    }
    m_recentMenu->setEnabled(!paths.isEmpty());
}

void CMainDlg::OnRecentBot(const QString& path) {
    if (!QFileInfo::exists(path)) {
        m_prompter.Message("File not loaded, it no longer exists, and is taken off Recent Bots:\n" +
                           m_prompter.PathText(ToLocalPath(path)));
        RecentFiles(m_windowState->Store()).Remove(path);
        RebuildRecentMenu();
        AfterCommand({});
        return;
    }
    LoadProjectFile(ToLocalPath(path));
    AfterCommand({});
}

void CMainDlg::OnHelp() { ShowHelpOver(*this, {}); }

// The manual belongs to the window it is opened over, so that a modal
// dialog does not keep the user out of it.
void CMainDlg::ShowHelpOver(QWidget& window, const QString& section) {
    if (!m_help) m_help = new CHelpDlg(&window);
    if (m_help->parentWidget() != &window) m_help->setParent(&window, m_help->windowFlags());
    m_help->ShowSection(section);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

}  // namespace zelk
