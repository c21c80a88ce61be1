/*
 * Builds the buttons, rows, labels and level list that dialogs share. Buttons and the list get
 * their numeric id through WithId, which is how FindById reaches them later, and the parent passed
 * in owns them. The row functions only arrange widgets made elsewhere and return a layout without
 * a parent, which the caller must install.
 */
#include "qt/dialog_parts.h"

#include "qt/control_id.h"

namespace zelk {

void SetUpDialogWindow(QDialog& dialog, const QString& caption) {
    dialog.setWindowTitle(caption);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QPushButton* MakeButton(int id, const QString& text, QWidget* parent) {
    return WithId(new QPushButton(text, parent), id);
}

QPushButton* MakeOkButton(QDialog& dialog, const QString& text) {
    QPushButton* button = MakeButton(kIdOk, text, &dialog);
    button->setDefault(true);
    return button;
}

QPushButton* MakeCancelButton(QDialog& dialog, const QString& text) {
    QPushButton* button = MakeButton(kIdCancel, text, &dialog);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
    return button;
}

QHBoxLayout* CentredRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    // Equal stretches at both ends share the spare width, which keeps the widgets in the middle.
    row->addStretch(1);
    for (QWidget* widget : widgets) row->addWidget(widget);
    row->addStretch(1);
    return row;
}

// All three buttons must exist, since the size of applyToAll is read even when it is to stay
// hidden.
QLayout* OkCancelApplyRow(QPushButton* ok, QPushButton* cancel, QPushButton* applyToAll, OkCancelPlace place) {
    if (place == OkCancelPlace::LeftOfApply) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(ok);
        row->addWidget(cancel);
        row->addStretch(1);
        row->addWidget(applyToAll);
        return row;
    }
    // The two outer cells are equally wide and share the spare width equally.
    auto* row = new QGridLayout;
    auto* middle = new QHBoxLayout;
    middle->addWidget(ok);
    middle->addWidget(cancel);
    row->addLayout(middle, 0, 1);
    row->addWidget(applyToAll, 0, 2, Qt::AlignRight);
    // The width comes from the size hint and not from the cell, so the side columns keep it when
    // the button is hidden. With a hint of 90 both sides are at least 90 wide, and OK and Cancel
    // do not move.
    const int sideWidth = applyToAll->sizeHint().width();
    for (int side : {0, 2}) {
        row->setColumnMinimumWidth(side, sideWidth);
        row->setColumnStretch(side, 1);
    }
    return row;
}

QLabel* MakeBuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QComboBox* MakeLevelList(QWidget* parent) {
    auto* list = WithId(new QComboBox(parent), kIdLevelList);
    // The order of the names fixes the indexes that SkillOfLevelIndex expects.
    for (const char* name : kLevelNames) list->addItem(QString::fromLatin1(name));
    return list;
}

// A combo box without a selection reports -1; that and any index above 2 count as block 0, so -1
// gives skill 1.
int SkillOfLevelIndex(int index) { return SkillNumberOfBlock(index < 0 || index > 2 ? 0 : index); }

}  // namespace zelk
