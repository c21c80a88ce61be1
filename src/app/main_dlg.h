// The main window: the bot's identity, the two rows of skill tabs, the
// editor buttons and the menu from which every other command is reached. It
// runs modally for the whole run and owns one object of every dialog it opens.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <map>
#include <memory>
#include <string>

#include "app/bot_history.h"
#include "app/help_dlg.h"
#include "app/relay_prompter.h"
#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"
#include "qt/modal_runner.h"

namespace zelk {

class CModelNameDlg;
class CMainFileDlg;
class CFileLocationsDlg;
class CProjectDirDlg;
class CGeneralSettingsDlg;
class CModelDirDlg;
class WindowState;

class CMainDlg : public OpeningDialog {
    Q_OBJECT
public:
    // Controls.
    static constexpr int kIdNameLabel = 1001;
    static constexpr int kIdName = 1002;
    static constexpr int kIdGenderLabel = 1003;
    static constexpr int kIdFunNameLabel = 1005;
    static constexpr int kIdFunName = 1009;
    static constexpr int kIdGender = 1004;
    static constexpr int kIdMainInfoFile = 1016;
    static constexpr int kIdEnterCatcher = 1282;
    static constexpr int kIdStatusBar = 1290;
    // Menu commands.
    static constexpr int kCmdSaveBot = 32771;
    static constexpr int kCmdSaveBotAs = 32791;
    static constexpr int kCmdUndo = 32792;
    static constexpr int kCmdRedo = 32793;
    static constexpr int kCmdHelp = 32794;
    static constexpr int kMenuRecentBots = 32797;
    static constexpr int kMenuEdit = 32796;
    static constexpr int kCmdLoadBot = 32772;
    static constexpr int kCmdNewBot = 32786;
    static constexpr int kCmdCreateSource = 32777;
    static constexpr int kCmdReadSource = 32785;
    static constexpr int kCmdExportPackage = 32790;
    static constexpr int kCmdOpenGameBot = 32795;
    static constexpr int kCmdExit = 32774;
    static constexpr int kCmdModelDir = 32776;
    static constexpr int kCmdZelkDir = 32773;
    static constexpr int kCmdGeneralSettings = 32781;
    static constexpr int kCmdFileLocations = 32778;
    static constexpr int kCmdModelName = 32780;
    static constexpr int kCmdMakeDefaultBot = 32784;
    static constexpr int kCmdAbout = 32775;
    static constexpr int kCmdTestInGame = 32810;

    CMainDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter, QWidget* parent = nullptr);
    ~CMainDlg() override;

    // The start-up sequence: loads the bot and the settings and sets up the
    // controls; runs when the window opens.
    void OnOpen() override;
    void PrepareKeyboard() override;

    // Puts an editor behind one of the six editor buttons (the window owns it).
    void SetEditor(int buttonId, QDialog* editor);

    // Replaces the whole bot as one step of Edit > Undo, named `what`
    // ("Read Source"), and shows it; the bot then belongs to no project
    // file, so Save asks for one. The commands that bring in a bot from
    // elsewhere call this once they have read it into a record of their
    // own, after MayDropChanges().
    void ReplaceBot(const BotRecord& replacement, const QString& what);
    // True when the bot may be replaced or dropped: it has no changes, or
    // the user saved them or chose to discard them.
    bool MayDropChanges();

    // The bot's history (Edit > Undo and Redo) and the project file it
    // belongs to.
    BotHistory& History() { return *m_history; }
    // The manual, when it has been opened.
    CHelpDlg* HelpWindow() const { return m_help; }

    std::string m_strStartDir;
    std::string m_strCmdLineFile;
    std::string m_strLastZelkDir;
    std::string m_strLastModelDir;
    QTabBar* m_tabSkill;
    QTabBar* m_tabWeightSkill;
    int m_nGender = -1;
    QString m_strName;
    QString m_strFunName;

    // Escape: with changes, the question whether to save them first; the
    // settings are written as at Exit.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Layout and menu (main_dlg_layout.cpp).
    void BuildControls();
    void BuildMenu();
    QAction* AddCommand(QMenu& menu, int id, const QString& text, void (CMainDlg::*command)(),
                        const QKeySequence& shortcut = {});
    void BuildEditMenu();

    // Members and boxes (main_dlg.cpp).
    void PushToControls();
    void PullFromControls();
    void RefreshIdentity();
    void OnNameEdited();
    void OnFunNameEdited();
    void OnGenderPicked();
    void OnSkillTabSelected(int index);
    void OnWeightSkillTabSelected(int index);
    void SelectTabOfSkill(QTabBar& tabs, int skillNumber);
    void ShowWeightTabsBySettings();
    bool OnExit();
    void SaveSettings();  // zelk.ini in the start folder; a failure is told
    QString SettingsPath() const;

    // Unsaved changes, undo, recent bots and the status bar
    // (main_dlg_changes.cpp).
    void UpdateTitle();
    // After every command and button: what it changed in the bot becomes a
    // step named `what`, and the status bar tells the outcome.
    void AfterCommand(const QString& what);
    void ShowResult(const QString& text);
    // Save Bot: to the bot's project file, or asking for one.
    bool SaveToProjectFile();
    // Save Bot As: always asking for the file.
    bool SaveAs();
    void Saved(const std::string& path);
    void Loaded(const std::string& path);
    void NoteProjectFile(const std::string& path, const QString& done);
    // Load Bot of a file already chosen, after the question about changes.
    void LoadProjectFile(const std::string& path);
    // Read source: of the file chosen in a dialog (empty path) or of path.
    void ReadSource(const std::string& path);
    // Open Game Bot on a game's folder or one package (empty: the base folder's game).
    void OpenGameBot(const std::string& source);
    void RebuildRecentMenu();
    void OnRecentBot(const QString& path);
    void OnHelp();
    void ShowHelpOver(QWidget& window, const QString& section);
    // A dropped file, as the menu command for its kind would take it.
    void OpenDroppedFile(const QString& path);

    // Commands (main_dlg_commands.cpp).
    void OnSaveBot();
    void OnSaveBotAs();
    void OnLoadBot();
    void OnNewBot();
    void OnCreateSource();
    void OnReadSource();
    void OnOpenGameBot();
    void OnExportPackage();
    void OnExitCommand();
    void OnModelDir();
    void OnZelkDir();
    void OnGeneralSettings();
    void OnFileLocations();
    void OnModelName();
    void OnMakeDefaultBot();
    void OnAbout();
    void OnTestInGame();
    void OnMainInfoFile();
    void OnEditorButton(int buttonId);
    void Confirm(bool accepted, const char* changed, const char* unchanged);

    BotRecord& m_bot;
    AppSettings& m_settings;
    ModalRunner& m_runner;
    RelayPrompter m_relay;
    Prompter& m_prompter;  // m_relay

    QMenuBar* m_menuBar;
    QMenu* m_recentMenu = nullptr;
    QStatusBar* m_statusBar;
    QLineEdit* m_editName;
    QLineEdit* m_editFunName;
    QComboBox* m_listGender;
    std::map<int, QPushButton*> m_editorButtons;

    CModelNameDlg* m_dlgModelName;
    CMainFileDlg* m_dlgMainFile;
    CFileLocationsDlg* m_dlgFileLocations;
    CProjectDirDlg* m_dlgProjectDir;
    CGeneralSettingsDlg* m_dlgGeneralSettings;
    CModelDirDlg* m_dlgModelDir;
    std::map<int, QDialog*> m_editors;  // by button id; owned through Qt parenting
    BotHistory* m_history;
    WindowState* m_windowState = nullptr;  // made when the start folder is known
    QPointer<CHelpDlg> m_help;
    int m_messagesSeen = 0;      // messages shown before the current command
    bool m_resultShown = false;  // the command told its own result
};

}  // namespace zelk
