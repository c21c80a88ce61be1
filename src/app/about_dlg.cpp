/*
 * Lays out three columns, icon, texts and buttons, once in the constructor; Qt's parent links then
 * delete the widgets with the dialog. OK closes it, while the contact button leaves it open and
 * shows a message through the prompter. That prompter is held by reference, so it must outlive the
 * dialog.
 */
#include "app/about_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/app_artwork.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"

namespace zelk {

CAboutDlg::CAboutDlg(Prompter& prompter, QWidget* parent) : QDialog(parent), m_prompter(prompter) {
    SetUpDialogWindow(*this, "About Zelk");

    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* version = new QLabel("Zelk Version 1.3", this);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    auto* address = new QLabel("https://zelk.example.org", this);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* credit = new QLabel(kCreditLine, this);

    auto* texts = new QVBoxLayout;
    texts->addWidget(version);
    texts->addSpacing(12);
    texts->addWidget(address);
    texts->addSpacing(12);
    texts->addWidget(credit);
    // The stretch takes the spare height, so the texts stay at the top beside the icon.
    texts->addStretch(1);

    QPushButton* ok = MakeOkButton(*this, "&OK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* contact = MakeButton(kIdContact, "Co&ntact", this);
    connect(contact, &QPushButton::clicked, this, &CAboutDlg::OnContact);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch(1);
    buttons->addWidget(contact);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon);
    layout->addSpacing(8);
    layout->addLayout(texts, 1);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    // Ties the window to the layout's size hint: it cannot be resized by hand, and it follows the
    // hint if a text or font changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CAboutDlg::OnContact() {
    m_prompter.Message("For complaints/catcalls/requests:\nThe Zelk team\nzelk@example.org", "Zelk team");
}

}  // namespace zelk
