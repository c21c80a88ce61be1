/*
 * Edits the project folder setting. OnOpen shows the stored folder or a prompt, Browse changes
 * only the text, and OnOk stores a new text if it fits. Unlike the model directory dialog, it adds
 * no separator.
 */
#include "app/project_dir_dlg.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/folder_texts.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/latin1.h"

namespace zelk {

namespace {

// OnOk compares the box with this text too, so the prompt itself is never stored as a folder.
const QString kFolderPrompt = "Enter .zlk Directory Here";

}  // namespace

// The limit is made from the edit box, so m_editFolder must stay declared before m_limit.
CProjectDirDlg::CProjectDirDlg(AppSettings& settings, Prompter& prompter, QWidget* parent)
    : OpeningDialog(parent),
      m_settings(settings),
      m_prompter(prompter),
      m_editFolder(WithId(new QLineEdit(this), kIdFolder)),
      m_limit(LimitToPathField(*m_editFolder, kZelkDirSize, false)) {
    SetUpDialogWindow(*this, ".zlk Directory");
    m_editFolder->setMinimumWidth(220);
    QPushButton* browse = MakeButton(kIdBrowse, "&Browse", this);

    auto* row = new QHBoxLayout;
    row->addWidget(MakeBuddyLabel("Enter &Folder:", m_editFolder, this));
    row->addWidget(m_editFolder, 1);
    row->addWidget(browse);

    QPushButton* ok = MakeOkButton(*this, "&OK");
    connect(ok, &QPushButton::clicked, this, &CProjectDirDlg::OnOk);
    connect(browse, &QPushButton::clicked, this, &CProjectDirDlg::OnBrowse);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(12);
    layout->addLayout(CentredRow({ok, MakeCancelButton(*this, "&Cancel")}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CProjectDirDlg::OnOpen() {
    m_strFolder = m_settings.ZelkDir[0] == '\0' ? kFolderPrompt : FromLocalPath(FieldBytes(m_settings.ZelkDir));
    m_editFolder->setText(m_strFolder);
}

void CProjectDirDlg::OnBrowse() {
    QString folder = FromLocalPath(m_prompter.BrowseForFolder("Find your .zelk directory"));
    // Refused here, a folder that is empty or too long never replaces the text in the box.
    if (folder.isEmpty() || !CheckFolderFits(*m_limit, folder, m_prompter)) return;
    m_strFolder = folder;
    m_editFolder->setText(m_strFolder);
}

void CProjectDirDlg::OnOk() {
    const QString text = m_editFolder->text();
    const std::string stored = FieldBytes(m_settings.ZelkDir);
    // An unchanged folder is not written back, so its stored bytes survive even if converting them
    // to text and back would alter them.
    if (text != kFolderPrompt && text != FromLocalPath(stored)) {
        // Typed text is checked like a browsed folder; on failure the dialog stays open and the
        // setting keeps its value.
        if (!CheckFolderFits(*m_limit, text, m_prompter)) return;
        CopyPathToField(text, m_settings.ZelkDir);
    }
    m_strFolder = text;
    accept();
}

}  // namespace zelk
