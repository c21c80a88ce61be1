/*
 * Edits two settings, the base folder and the bot's folder below it, and leaves both as texts that
 * the main window joins after OK. OnOpen turns the settings into texts, Browse replaces only the
 * base text, and OnOk checks the base folder before it writes either setting. The bot record is
 * only read, for its name.
 */
#include "app/model_dir_dlg.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/folder_texts.h"
#include "app/proposed_names.h"
#include "platform/paths.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/latin1.h"

namespace zelk {

namespace {

// Also serves as a marker: OnOk compares the box with it, so that the prompt is not taken for a
// folder.
const QString kBasePrompt = "Enter Base Model Directory Here";

}  // namespace

// Members are initialised in the order the class declares them. The label and the limit use the
// edit boxes, so the boxes must stay declared before them.
CModelDirDlg::CModelDirDlg(const BotRecord& bot, AppSettings& settings, Prompter& prompter, QWidget* parent)
    : OpeningDialog(parent),
      m_bot(bot),
      m_settings(settings),
      m_prompter(prompter),
      m_editBaseFolder(WithId(new QLineEdit(this), kIdBaseFolder)),
      m_editBotFolder(WithId(new QLineEdit(this), kIdBotFolder)),
      m_labelBotFolder(WithId(MakeBuddyLabel("Enter Bot &Folder:", m_editBotFolder, this), kIdBotFolderLabel)),
      m_baseLimit(LimitToPathField(*m_editBaseFolder, kBaseDirSize, true)) {
    SetUpDialogWindow(*this, "Model Directory");
    LimitToPathField(*m_editBotFolder, kBotFoldSize, false);
    m_editBaseFolder->setMinimumWidth(260);
    m_editBotFolder->setMinimumWidth(160);
    QPushButton* browse = MakeButton(kIdBrowse, "&Browse", this);

    auto* grid = new QGridLayout;
    grid->addWidget(MakeBuddyLabel("Enter Base &Folder:", m_editBaseFolder, this), 0, 0);
    grid->addWidget(m_editBaseFolder, 0, 1, 1, 2);
    grid->addWidget(browse, 0, 3);
    grid->addWidget(m_labelBotFolder, 1, 0);
    grid->addWidget(m_editBotFolder, 1, 1);
    grid->setColumnStretch(2, 1);

    QPushButton* ok = MakeOkButton(*this, "&OK");
    connect(ok, &QPushButton::clicked, this, &CModelDirDlg::OnOk);
    connect(browse, &QPushButton::clicked, this, &CModelDirDlg::OnBrowse);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(CentredRow({ok, MakeCancelButton(*this, "&Cancel")}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CModelDirDlg::OnOpen() {
    m_strBaseFolder = m_settings.BaseDir[0] == '\0' ? kBasePrompt : FromLocalPath(FieldBytes(m_settings.BaseDir));
    bool useBotFolder = m_settings.UseBotFold;
    m_editBotFolder->setEnabled(useBotFolder);
    m_labelBotFolder->setEnabled(useBotFolder);
    if (!useBotFolder) {
        m_strBotFolder.clear();
    } else if (FieldBytes(m_settings.BotFold) == kBotFoldEmpty && m_settings.BotFoldSet == 0) {
        // No folder has been confirmed for this bot yet, so its cleaned name is proposed; the
        // settings change only on OK.
        m_strBotFolder = FromLatin1(CleanedName(m_bot.name));
    } else {
        m_strBotFolder = FromLocalPath(FieldBytes(m_settings.BotFold));
    }
    ShowValues();
}

void CModelDirDlg::ShowValues() {
    m_editBaseFolder->setText(m_strBaseFolder);
    m_editBotFolder->setText(m_strBotFolder);
}

// An edit of the bot folder box made before Browse is lost: the boxes show the
// dialog's texts again, and the bot folder text is still the one of opening.
void CModelDirDlg::OnBrowse() {
    QString folder = FromLocalPath(m_prompter.BrowseForFolder("Find your base model directory"));
    // An empty result, or a folder that does not fit, leaves the boxes as they are, including
    // unsaved typing.
    if (folder.isEmpty() || !CheckFolderFits(*m_baseLimit, folder, m_prompter)) return;
    m_strBaseFolder = folder;
    ShowValues();
}

void CModelDirDlg::OnOk() {
    const QString base = m_editBaseFolder->text();
    const std::string stored = FieldBytes(m_settings.BaseDir);
    // A folder left as it was keeps its bytes exactly, whatever their encoding.
    std::string baseDir = base == kBasePrompt || base == FromLocalPath(stored) ? stored : ToLocalPath(base);
    // Adds a separator only where one is lacking: "/game" becomes "/game/", while "/game/" stays.
    // The main window relies on it when it appends the bot folder.
    if (baseDir.empty() || baseDir.back() != kPathSep) baseDir += kPathSep;
    // Measured after the separator is added, since that takes a byte too, and one more byte is
    // kept for the terminator. On failure the dialog stays open with both settings unchanged.
    if (baseDir.size() > kBaseDirSize - 1) {
        TellFolderTooLong(m_prompter, m_baseLimit->MaxBytesWithoutSeparator());
        return;
    }
    CopyBytesToField(baseDir, m_settings.BaseDir, kBaseDirSize);
    m_strBaseFolder = FromLocalPath(baseDir);

    m_strBotFolder = m_editBotFolder->text();
    std::string botFolder = ToLocalPath(m_strBotFolder);
    // An accepted proposal that differs from the stored folder counts as a choice. With BotFoldSet
    // at 1, OnOpen shows the stored folder, even if the bot is renamed.
    if (botFolder != FieldBytes(m_settings.BotFold)) {
        m_settings.BotFoldSet = 1;
        CopyPathToField(m_strBotFolder, m_settings.BotFold);
    }
    accept();
}

}  // namespace zelk
