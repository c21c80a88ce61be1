#include "app/model_name_dlg.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "app/proposed_names.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/field_limits.h"
#include "qt/latin1.h"

namespace zelk {

CModelNameDlg::CModelNameDlg(BotRecord& bot, QWidget* parent)
    : OpeningDialog(parent),
      m_bot(bot),
      m_editModel(WithId(new QLineEdit(this), kIdModel)),
      m_editSkin(WithId(new QLineEdit(this), kIdSkin)) {
    SetUpDialogWindow(*this, "Model Name");
    LimitToField(*m_editModel, m_bot.model);
    LimitToField(*m_editSkin, m_bot.skin);

    auto* fields = new QFormLayout;
    fields->addRow(MakeBuddyLabel("&Model Name:", m_editModel, this), m_editModel);
    fields->addRow(MakeBuddyLabel("&Skin Name:", m_editSkin, this), m_editSkin);

    auto* note = new QLabel("Leave the skin name blank\nto use the default skin", this);
    note->setAlignment(Qt::AlignCenter);

    QPushButton* ok = MakeOkButton(*this, "OK");
    connect(ok, &QPushButton::clicked, this, &CModelNameDlg::OnOk);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addSpacing(8);
    layout->addLayout(CentredRow({ok, MakeCancelButton(*this, "Cancel")}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CModelNameDlg::OnOpen() {
    m_strModel =
        m_bot.model[0] == '\0' ? FromLatin1(ProposedModel(m_bot.name, sizeof m_bot.model)) : FromField(m_bot.model);
    m_strSkin = FromField(m_bot.skin);
    m_editModel->setText(m_strModel);
    m_editSkin->setText(m_strSkin);
}

void CModelNameDlg::OnOk() {
    m_strModel = m_editModel->text();
    m_strSkin = m_editSkin->text();
    CopyTrimmedToField(m_strModel, m_bot.model);
    CopyTrimmedToField(m_strSkin, m_bot.skin);
    accept();
}

}  // namespace zelk
