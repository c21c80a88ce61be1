/*
 * Builds the small widgets and rows that dialogs share, tagging buttons and the level list with
 * their control ids. Widgets belong to the parent passed in.
 */
#include "app/dialog_parts.h"

#include "core/bot_record.h"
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
    // Enter presses the default button; connecting its click is left to the caller.
    button->setDefault(true);
    return button;
}

QPushButton* MakeCancelButton(QDialog& dialog, const QString& text) {
    QPushButton* button = MakeButton(kIdCancel, text, &dialog);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
    return button;
}

QHBoxLayout* CentredRow(std::initializer_list<QWidget*> widgets) {
    // The row has no parent yet, so the caller must add it to a layout. Equal stretches on both
    // sides centre the widgets.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* widget : widgets) row->addWidget(widget);
    row->addStretch(1);
    return row;
}

QLabel* MakeBuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QComboBox* MakeLevelList(QWidget* parent) {
    auto* list = WithId(new QComboBox(parent), kIdLevelList);
    // The order matters: SkillOfLevelIndex takes the position in this list as the block number.
    list->addItems({"Beginning Skill Levels", "Hardcore Skill Level", "Nightmare Skill Level"});
    return list;
}

// A combo box without a selection reports -1, which falls back to block 0 and so to skill 1.
int SkillOfLevelIndex(int index) { return SkillNumberOfBlock(index < 0 || index > 2 ? 0 : index); }

}  // namespace zelk
