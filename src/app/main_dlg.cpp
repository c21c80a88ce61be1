#include "app/main_dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "app/app_artwork.h"
#include "app/editor_registry.h"
#include "app/file_locations_dlg.h"
#include "app/general_settings_dlg.h"
#include "app/help_dlg.h"
#include "app/main_file_dlg.h"
#include "app/model_dir_dlg.h"
#include "app/model_name_dlg.h"
#include "app/project_dir_dlg.h"
#include "app/window_state.h"
#include "core/bot_commands.h"
#include "qt/control_id.h"
#include "qt/latin1.h"
#include "settings/settings_file.h"

namespace zelk {

namespace {

// The position in this array is also the index in the gender box, so the two must keep the same
// order.
constexpr const char* kGenders[] = {"Male", "Female", "It"};

}  // namespace

CMainDlg::CMainDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter, QWidget* parent)
    : OpeningDialog(parent),
      m_tabSkill(nullptr),
      m_tabWeightSkill(nullptr),
      m_bot(bot),
      m_settings(settings),
      m_runner(runner),
      m_relay(prompter),
      m_prompter(m_relay),
      m_menuBar(new QMenuBar(this)),
      m_statusBar(WithId(new QStatusBar(this), kIdStatusBar)),
      m_editName(WithId(new QLineEdit(this), kIdName)),
      m_editFunName(WithId(new QLineEdit(this), kIdFunName)),
      m_listGender(WithId(new QComboBox(this), kIdGender)) {
    setWindowTitle("Zelk");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    setAcceptDrops(true);
    m_history = new BotHistory(
        m_bot,
        [this] {
            RefreshIdentity();
            UpdateTitle();
        },
        this);
    connect(&m_history->Stack(), &QUndoStack::cleanChanged, this, &CMainDlg::UpdateTitle);
    connect(&m_history->Stack(), &QUndoStack::indexChanged, this, &CMainDlg::UpdateTitle);
    new HelpKey([this](QWidget& dialog, const QString& section) { ShowHelpOver(dialog, section); }, this);

    // The dialogs the window opens, made once for the whole run.
    m_dlgModelName = new CModelNameDlg(m_bot, this);
    m_dlgMainFile = new CMainFileDlg(m_bot, this);
    m_dlgFileLocations = new CFileLocationsDlg(m_bot, m_settings, m_prompter, this);
    m_dlgProjectDir = new CProjectDirDlg(m_settings, m_prompter, this);
    m_dlgGeneralSettings = new CGeneralSettingsDlg(m_settings, this);
    m_dlgModelDir = new CModelDirDlg(m_bot, m_settings, m_prompter, this);

    BuildControls();
    BuildMenu();

    EditorContext context{m_bot, m_settings, m_runner, m_prompter, this};
    for (const EditorDialog& editor : EditorDialogs()) {
        if (editor.button != nullptr) SetEditor(editor.button->buttonId, editor.make(context).release());
    }

    connect(m_editName, &QLineEdit::textEdited, this, &CMainDlg::OnNameEdited);
    connect(m_editFunName, &QLineEdit::textEdited, this, &CMainDlg::OnFunNameEdited);
    connect(m_listGender, &QComboBox::activated, this, &CMainDlg::OnGenderPicked);
    connect(m_tabSkill, &QTabBar::currentChanged, this, &CMainDlg::OnSkillTabSelected);
    connect(m_tabWeightSkill, &QTabBar::currentChanged, this, &CMainDlg::OnWeightSkillTabSelected);
    // After every command and editor what changed in the bot becomes a step
    // of its history, named as the command or button that changed it.
    // Help is left out: its window stays open and keeps the keyboard.
    for (QAction* action : m_menuBar->findChildren<QAction*>()) {
        if (action->menu() || action->isSeparator() || action->objectName() == IdName(kCmdHelp)) continue;
        connect(action, &QAction::triggered, this, [this, action] { AfterCommand(action->text()); });
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->window() != this) continue;  // a button of a dialog the window owns
        connect(button, &QPushButton::clicked, this, [this, button] { AfterCommand(button->text()); });
    }
    PushToControls();
}

void CMainDlg::SetEditor(int buttonId, QDialog* editor) {
    auto button = m_editorButtons.find(buttonId);
    if (button == m_editorButtons.end()) return;
    auto old = m_editors.find(buttonId);
    // Passing the editor that is already in place must not delete it, hence the comparison.
    if (old != m_editors.end() && old->second != editor) delete old->second;
    m_editors[buttonId] = editor;
    // setParent without flags would clear the window flags and turn the dialog into a plain widget
    // inside the main window.
    if (editor) editor->setParent(this, editor->windowFlags());
    button->second->setEnabled(editor != nullptr);
    button->second->setToolTip(editor ? QString() : "This editor is not available yet");
}

void CMainDlg::OnOpen() {
    PushToControls();
    if (!m_windowState) {
        m_windowState = new WindowState(FromLocalPath(StartFolderFile(m_strStartDir, kStateFileName)), this);
        RebuildRecentMenu();
    }
    const bool loaded = LoadStartupBot(m_bot, m_strStartDir, m_strCmdLineFile, &m_prompter);
    m_nGender = -1;
    RefreshIdentity();
    if (loaded && !m_strCmdLineFile.empty()) {
        Loaded(m_strCmdLineFile);
    } else {
        m_history->Start({});
    }
    SetSettingsDefaults(m_settings);
    // A missing or unreadable settings file keeps the defaults silently; one
    // too large to be a settings file is named.
    const std::string settingsPath = StartFolderFile(m_strStartDir, "zelk.ini");
    if (ReadSettingsFile(m_settings, settingsPath) == SettingsFileResult::TooLarge) {
        m_prompter.Warning(SettingsFileMessage(m_prompter.PathText(settingsPath)));
    }
    {
        QSignalBlocker skillTabs(m_tabSkill), weightTabs(m_tabWeightSkill);
        m_tabSkill->setCurrentIndex(0);
        m_tabWeightSkill->setCurrentIndex(0);
    }
    ShowWeightTabsBySettings();
    PushToControls();
    UpdateTitle();
}

void CMainDlg::ShowWeightTabsBySettings() { m_tabWeightSkill->setVisible(m_settings.TabSkill && m_settings.BothTabs); }

// Changes the program makes to the boxes are no edits by the user: only
// textEdited and activated, which the program never causes, run the actions.
void CMainDlg::PushToControls() {
    m_editName->setText(m_strName);
    m_editFunName->setText(m_strFunName);
    m_listGender->setCurrentIndex(m_nGender);
}

void CMainDlg::PullFromControls() {
    m_strName = m_editName->text();
    m_strFunName = m_editFunName->text();
    m_nGender = m_listGender->currentIndex();
}

void CMainDlg::RefreshIdentity() {
    m_strName = FromField(m_bot.name);
    m_strFunName = FromField(m_bot.funname);
    const std::string gender = FieldBytes(m_bot.gender);
    for (int i = 0; i < 3; ++i) {
        if (gender == kGenders[i]) m_nGender = i;
    }
    PushToControls();
}

void CMainDlg::OnNameEdited() {
    PullFromControls();
    CopyTrimmedToField(m_strName, m_bot.name);
    m_settings.BotFoldSet = 0;
    m_history->Commit("Bot Name", EditRun::BotName);
    UpdateTitle();
}

void CMainDlg::OnFunNameEdited() {
    PullFromControls();
    CopyToField(m_strFunName, m_bot.funname);
    m_history->Commit("Fun Name", EditRun::FunName);
    UpdateTitle();
}

void CMainDlg::OnGenderPicked() {
    PullFromControls();
    if (m_nGender >= 0 && m_nGender < 3) CopyToField(QString(kGenders[m_nGender]), m_bot.gender);
    PushToControls();
    m_history->Commit("Bot Gender");
    UpdateTitle();
}

void CMainDlg::OnSkillTabSelected(int index) {
    m_settings.CurrentSkill = SkillNumberOfBlock(index);
    // The weight level follows only while weights are per level and share this tab row. With
    // TabSkill off, or with independent tabs, it keeps its value.
    if (m_settings.TabSkill && !m_settings.BothTabs) m_settings.CurrentWeightSkill = m_settings.CurrentSkill;
}

void CMainDlg::OnWeightSkillTabSelected(int index) { m_settings.CurrentWeightSkill = SkillNumberOfBlock(index); }

// Selecting a tab from the program runs no selection action.
void CMainDlg::SelectTabOfSkill(QTabBar& tabs, int skillNumber) {
    int block = BlockOfSkillNumber(skillNumber);
    if (block < 0) return;
    QSignalBlocker blocker(&tabs);
    tabs.setCurrentIndex(block);
}

bool CMainDlg::OnExit() {
    if (!MayDropChanges()) return false;
    if (m_settings.OkCancel && !m_prompter.AskYesNo("Are you sure you wish to quit?", "Done?")) return false;
    SaveSettings();
    PullFromControls();
    accept();
    return true;
}

// The window closes whether or not the settings could be written; a failed
// write leaves the old file as it was, and the user is told.
void CMainDlg::SaveSettings() {
    if (WriteSettingsFile(m_settings, StartFolderFile(m_strStartDir, "zelk.ini")) != SettingsFileResult::Ok) {
        m_prompter.Message("Settings not saved, error writing file");
    }
}

void CMainDlg::OnExitCommand() { OnExit(); }

// QDialog's own handler is not called, because it would end in reject(), which skips the settings
// file and the quit question.
void CMainDlg::closeEvent(QCloseEvent* event) {
    if (OnExit()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Settings changed in this run are kept whichever way the window ends.
void CMainDlg::reject() {
    if (!MayDropChanges()) return;
    SaveSettings();
    OpeningDialog::reject();
}

// Enter does nothing; Escape ends the window at once (without the question
// of Exit), keeping the settings.
void CMainDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    OpeningDialog::keyPressEvent(event);
}

}  // namespace zelk
