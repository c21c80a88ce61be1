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
#include "app/project_dir_dlg.h"
#include "app/test_in_game_dlg.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "generate/create_source.h"
#include "package/export_package.h"
#include "qt/latin1.h"
#include "read/read_source_command.h"

namespace zelk {

void CMainDlg::Confirm(bool accepted, const char* changed, const char* unchanged) {
    if (m_settings.OkCancel) m_prompter.Message(accepted ? changed : unchanged);
}

void CMainDlg::OnSaveBot() {
    std::string path;
    if (SaveBot(m_bot, m_settings, m_prompter, &path)) m_savedBot.Remember(m_bot, path);
}

void CMainDlg::OnLoadBot() {
    if (!MayDropChanges()) return;
    std::string path;
    if (LoadBot(m_bot, m_settings, m_prompter, [this] { RefreshIdentity(); }, &path)) {
        m_savedBot.Remember(m_bot, path);
    }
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
    m_savedBot.Remember(m_bot, {});  // a new bot belongs to no project file yet
}

void CMainDlg::OnCreateSource() { CreateSource(m_bot, m_settings, m_prompter); }

void CMainDlg::OnReadSource() {
    if (!MayDropChanges()) return;
    // A bot read from the game's files belongs to no project file.
    const bool read = ReadSourceCommand(
        m_bot, m_settings, m_prompter, [this] { RefreshIdentity(); },
        [this](const std::vector<std::string>& names) { return ChooseBotEntry(m_runner, names, this); });
    if (read) m_savedBot.Remember(m_bot, {});
}

void CMainDlg::OnExportPackage() { ExportPackageCommand(m_bot, m_settings, m_prompter); }

void CMainDlg::OnTestInGame() {
    CTestInGameDlg dialog(m_bot, m_settings, {}, this);
    (void)m_runner.Run(dialog);  // the report was shown in the dialog; closing it is the only answer
}

void CMainDlg::OnModelDir() {
    if (m_runner.Run(*m_dlgModelDir) != QDialog::Accepted) return;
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
    if (!row || editor == m_editors.end() || !editor->second) return;
    int result = m_runner.Run(*editor->second);
    Confirm(result == QDialog::Accepted, row->button->changedMessage, row->button->unchangedMessage);
    QTabBar* tabs = row->FollowsWeightSkill() ? m_tabWeightSkill : m_tabSkill;
    SelectTabOfSkill(*tabs, m_settings.*(row->skill));
}

}  // namespace zelk
