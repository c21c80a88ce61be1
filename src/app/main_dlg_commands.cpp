// The main window's menu commands and buttons.
#include "app/about_dlg.h"
#include "app/bot_choice_dlg.h"
#include "app/editor_registry.h"
#include "app/file_locations_dlg.h"
#include "app/general_settings_dlg.h"
#include "app/main_dlg.h"
#include "app/main_file_dlg.h"
#include "app/model_dir_dlg.h"
#include "app/model_name_dlg.h"
#include "app/open_game_bot_dlg.h"
#include "app/project_dir_dlg.h"
#include "app/test_in_game_dlg.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "generate/create_source.h"
#include "package/export_package.h"
#include "qt/latin1.h"
#include "read/read_source_command.h"

namespace zelk {

// The status bar tells the outcome in any case; the message only when the
// user asked for messages.
void CMainDlg::Confirm(bool accepted, const char* changed, const char* unchanged) {
    const char* outcome = accepted ? changed : unchanged;
    ShowResult(outcome);
    if (m_settings.OkCancel) m_prompter.Message(outcome);
}

void CMainDlg::OnSaveBot() { static_cast<void>(SaveToProjectFile()); }  // the outcome was shown

void CMainDlg::OnSaveBotAs() { static_cast<void>(SaveAs()); }  // the outcome was shown

void CMainDlg::OnLoadBot() {
    if (!MayDropChanges()) return;
    std::string path;
    if (LoadBot(
            m_bot, m_settings, m_prompter, [this] { RefreshIdentity(); }, &path))
        Loaded(path);
}

void CMainDlg::OnNewBot() {
    if (!MayDropChanges()) return;
    if (!m_prompter.AskYesNo("Are you sure you want to clear this bot and start a new one?", "Start a new Bot?")) {
        return;
    }
    SetBotDefaults(m_bot);
    RefreshIdentity();
    m_settings.BotFoldSet = 0;
    CopyBytesToField(kBotFoldEmpty, m_settings.BotFold, kBotFoldSize);
    PushToControls();
    m_history->Start({});  // a new bot belongs to no project file yet
    ShowResult("New bot");
}

void CMainDlg::OnCreateSource() {
    std::string botFolder;
    if (CreateSource(m_bot, m_settings, m_prompter, &botFolder)) {
        ShowResult("Source created in " + FromLatin1(m_prompter.PathText(botFolder)));
    }
}

void CMainDlg::OnReadSource() { ReadSource({}); }

void CMainDlg::ReadSource(const std::string& path) {
    if (!MayDropChanges()) return;
    // Read into a record of its own: the bot is replaced, as one step of its
    // history, only when everything was read.
    auto read = std::make_unique<BotRecord>(m_bot);
    const auto replace = [this, &read] { ReplaceBot(*read, "Read Source"); };
    const EntryChooser choose = [this](const std::vector<std::string>& names) {
        return ChooseBotEntry(m_runner, names, this);
    };
    // The outcome was shown.
    if (path.empty()) {
        static_cast<void>(ReadSourceCommand(*read, m_settings, m_prompter, replace, choose));
    } else {
        static_cast<void>(ReadSourceFile(*read, path, m_prompter, replace, choose));
    }
}

void CMainDlg::OnOpenGameBot() { OpenGameBot({}); }

void CMainDlg::OpenGameBot(const std::string& source) {
    if (!MayDropChanges()) return;
    // As Read Source: read into a record of its own, which replaces the bot
    // as one step of its history; the bot then belongs to no project file.
    auto read = std::make_unique<BotRecord>(m_bot);
    static_cast<void>(OpenGameBotCommand(
        *read, m_settings, m_runner, m_prompter, this, [this, &read] { ReplaceBot(*read, "Open Game Bot"); }, source));
}

void CMainDlg::OnExportPackage() { ExportPackageCommand(m_bot, m_settings, m_prompter); }

void CMainDlg::OnTestInGame() {
    CTestInGameDlg dialog(m_bot, m_settings, {}, this);
    (void)m_runner.Run(dialog);  // the report was shown in the dialog; closing it is the only answer
}

void CMainDlg::OnModelDir() {
    if (m_runner.Run(*m_dlgModelDir) != QDialog::Accepted) return;
    // After OK the base folder ends in a separator, so plain joining is enough: "/game/" and "max"
    // give "/game/max".
    m_strLastModelDir = ToLocalPath(m_dlgModelDir->m_strBaseFolder + m_dlgModelDir->m_strBotFolder);
    m_prompter.Message(PathForMessage(m_strLastModelDir.c_str()), "Model Directory:");
}

void CMainDlg::OnZelkDir() {
    if (m_runner.Run(*m_dlgProjectDir) != QDialog::Accepted) return;
    m_strLastZelkDir = ToLocalPath(m_dlgProjectDir->m_strFolder);
    m_prompter.Message(PathForMessage(m_strLastZelkDir.c_str()), ".zlk Directory:");
}

void CMainDlg::OnGeneralSettings() {
    if (m_runner.Run(*m_dlgGeneralSettings) == QDialog::Accepted) {
        if (m_settings.BothTabs) {
            m_tabWeightSkill->show();
            // When the row is shown, the setting follows the tab. A tab index is a block, not a
            // skill number: index 1 is the tab "Skill 4", hence the conversion.
            m_settings.CurrentWeightSkill = SkillNumberOfBlock(m_tabWeightSkill->currentIndex());
        } else {
            m_tabWeightSkill->hide();
        }
        Confirm(true, "General settings changed", nullptr);
    } else {
        Confirm(false, nullptr, "General settings NOT changed");
    }
}

void CMainDlg::OnFileLocations() {
    int result = m_runner.Run(*m_dlgFileLocations);
    Confirm(result == QDialog::Accepted, "File Locations changed", "File Locations NOT changed");
    // Here the tab follows the setting, after a cancel as well as after OK.
    SelectTabOfSkill(*m_tabWeightSkill, m_settings.CurrentWeightSkill);
}

void CMainDlg::OnMainInfoFile() {
    int result = m_runner.Run(*m_dlgMainFile);
    Confirm(result == QDialog::Accepted, "Main File Info changed", "Main File Info NOT changed");
}

void CMainDlg::OnModelName() {
    if (m_runner.Run(*m_dlgModelName) != QDialog::Accepted) {
        Confirm(false, nullptr, "Model name unchanged");
        return;
    }
    // The text is built from the record, which the dialog has filled by now, so OkCancel is tested
    // here instead of in Confirm. Model "max" with skin "red" reads "max/red"; without a skin it
    // reads "max".
    if (!m_settings.OkCancel) return;
    std::string model = FieldBytes(m_bot.model);
    std::string skin = FieldBytes(m_bot.skin);
    m_prompter.Message(skin.empty() ? model : model + "/" + skin, "New Model name:");
}

void CMainDlg::OnMakeDefaultBot() { MakeDefaultBot(m_bot, m_strStartDir, m_prompter); }

void CMainDlg::OnAbout() {
    CAboutDlg about(m_prompter, this);
    m_runner.Run(about);
}

void CMainDlg::OnEditorButton(int buttonId) {
    const EditorDialog* row = FindEditorOfButton(buttonId);
    auto editor = m_editors.find(buttonId);
    // An id without a table row, or without a dialog made for it, is ignored.
    if (!row || editor == m_editors.end() || !editor->second) return;
    int result = m_runner.Run(*editor->second);
    Confirm(result == QDialog::Accepted, row->button->changedMessage, row->button->unchangedMessage);
    QTabBar* tabs = row->FollowsWeightSkill() ? m_tabWeightSkill : m_tabSkill;
    // The row names its skill setting by a member pointer, so one line serves both tab rows. It
    // runs after a cancel too, leaving the tab on the skill number the settings hold now.
    SelectTabOfSkill(*tabs, m_settings.*(row->skill));
}

}  // namespace zelk
