#include "app/main_file_dlg.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/proposed_names.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/field_limits.h"
#include "qt/latin1.h"

namespace zelk {

namespace {

constexpr int kIdMainFileLabel = 1237;

}  // namespace

CMainFileDlg::CMainFileDlg(BotRecord& bot, QWidget* parent)
    : OpeningDialog(parent), m_bot(bot), m_editMainFile(WithId(new QLineEdit(this), kIdMainFile)) {
    SetUpDialogWindow(*this, "Main File Location");
    LimitToField(*m_editMainFile, m_bot.main_file);
    m_editMainFile->setMinimumWidth(240);

    auto* note = WithId(new QLabel("This is the file where everything ends up: it is the map for your bot.\n"
                                   "All bot files will be created in the Base Model Dir (with the Bot\n"
                                   "Folder -- both found under the Base Model Dir on the Settings menu).\n",
                                   this),
                        1234);

    auto* fields = new QGridLayout;
    fields->addWidget(WithId(MakeBuddyLabel("&Main File Name:", m_editMainFile, this), kIdMainFileLabel), 0, 0);
    fields->addWidget(m_editMainFile, 0, 1);

    QPushButton* ok = MakeOkButton(*this, "OK");
    connect(ok, &QPushButton::clicked, this, &CMainFileDlg::OnOk);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(CentredRow({ok, MakeCancelButton(*this, "Cancel")}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CMainFileDlg::OnOpen() {
    m_strMainFile = m_bot.main_file[0] == '\0' ? FromLatin1(ProposedMainFile(m_bot.name, sizeof m_bot.main_file))
                                               : FromField(m_bot.main_file);
    m_editMainFile->setText(m_strMainFile);
}

void CMainFileDlg::OnOk() {
    m_strMainFile = m_editMainFile->text();
    CopyTrimmedToField(m_strMainFile, m_bot.main_file);
    accept();
}

}  // namespace zelk
