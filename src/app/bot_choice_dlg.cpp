#include "app/bot_choice_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/latin1.h"
#include "qt/modal_runner.h"

namespace zelk {

CBotChoiceDlg::CBotChoiceDlg(const std::vector<std::string>& names, QWidget* parent)
    : QDialog(parent), m_names(new QListWidget(this)), m_entries(names) {
    SetUpDialogWindow(*this, "Choose a Bot");
    WithId(m_names, kIdNames);
    for (const std::string& name : names) m_names->addItem(FromLatin1(name));
    // Preselects the first name, so OK works at once; an empty list still has no current row.
    m_names->setCurrentRow(0);

    QPushButton* ok = MakeOkButton(*this, "&OK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = MakeCancelButton(*this, "&Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_names, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("This file holds several bots. Read which one?", this));
    layout->addWidget(m_names, 1);
    layout->addLayout(buttons);
}

std::optional<std::string> CBotChoiceDlg::Chosen() const {
    const int row = m_names->currentRow();
    // The row is -1 when nothing is current, and must be ruled out before the cast to an unsigned
    // index.
    if (row < 0 || row >= static_cast<int>(m_entries.size())) return std::nullopt;
    return m_entries[static_cast<std::size_t>(row)];
}

std::optional<std::string> ChooseBotEntry(ModalRunner& runner, const std::vector<std::string>& names, QWidget* parent) {
    CBotChoiceDlg dialog(names, parent);
    if (runner.Run(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace zelk
