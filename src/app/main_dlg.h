// The main window: the bot's identity, the two rows of skill tabs, the
// editor buttons and the menu from which every other command is reached. It
// runs modally for the whole run and owns one object of every dialog it opens.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <map>
#include <string>

#include "app/saved_bot.h"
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
    // Menu commands.
    static constexpr int kCmdSaveBot = 32771;
    static constexpr int kCmdLoadBot = 32772;
    static constexpr int kCmdNewBot = 32786;
    static constexpr int kCmdCreateSource = 32777;
    static constexpr int kCmdReadSource = 32785;
    static constexpr int kCmdExportPackage = 32790;
    static constexpr int kCmdExit = 32774;
    static constexpr int kCmdModelDir = 32776;
    static constexpr int kCmdZelkDir = 32773;
    static constexpr int kCmdGeneralSettings = 32781;
    static constexpr int kCmdFileLocations = 32778;
    static constexpr int kCmdModelName = 32780;
    static constexpr int kCmdMakeDefaultBot = 32784;
    static constexpr int kCmdAbout = 32775;
    static constexpr int kCmdTestInGame = 32810;

    CMainDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
             QWidget* parent = nullptr);
    ~CMainDlg() override;

    // The start-up sequence: loads the bot and the settings and sets up the
    // controls; runs when the window opens.
    void OnOpen() override;
    void PrepareKeyboard() override;

    // Puts an editor behind one of the six editor buttons (the window owns it).
    void SetEditor(int buttonId, QDialog* editor);

    std::string m_strStartDir;
    std::string m_strCmdLineFile;
    std::string m_strLastZelkDir;
    std::string m_strLastModelDir;
    QTabBar* m_tabSkill;
    QTabBar* m_tabWeightSkill;
    int m_nGender = -1;
    QString m_strName;
    QString m_strFunName;

    // Escape: with changes, the question whether to save them first.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout and menu (main_dlg_layout.cpp).
    void BuildControls();
    void BuildMenu();
    void AddCommand(QMenu& menu, int id, const QString& text, void (CMainDlg::*command)());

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
    QString SettingsPath() const;

    // Unsaved changes (main_dlg_changes.cpp).
    void UpdateTitle();
    // True when the bot may be replaced or dropped: it has no changes, or
    // the user saved them or chose to discard them.
    bool MayDropChanges();

    // Commands (main_dlg_commands.cpp).
    void OnSaveBot();
    void OnLoadBot();
    void OnNewBot();
    void OnCreateSource();
    void OnReadSource();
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
    Prompter& m_prompter;

    QMenuBar* m_menuBar;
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
    SavedBot m_savedBot;
};

}  // namespace zelk
