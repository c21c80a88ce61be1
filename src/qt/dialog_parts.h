// Pieces every dialog of the editor is built from: the ids that all dialogs
// share, the buttons, the OK / Cancel / Apply to All row and the level list.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>

#include "core/bot_record.h"

namespace zelk {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdLevelList = 1018;

// Caption, and a title bar without the context-help button.
void SetUpDialogWindow(QDialog& dialog, const QString& caption);

QPushButton* MakeButton(int id, const QString& text, QWidget* parent);

// OK (the default button; the dialog connects what it does) and Cancel
// (rejects).
QPushButton* MakeOkButton(QDialog& dialog, const QString& text);
QPushButton* MakeCancelButton(QDialog& dialog, const QString& text);

// The buttons side by side in the middle of a row.
QHBoxLayout* CentredRow(std::initializer_list<QWidget*> widgets);

// Where OK and Cancel stand in the OK / Cancel / Apply to All row.
enum class OkCancelPlace {
    MiddleOfRow,  // centred in the whole row, whether or not Apply to All is shown
    LeftOfApply,  // centred in the room left of Apply to All (the chat convos editor)
};

// OK and Cancel side by side, Apply to All at the right end of the row.
QLayout* OkCancelApplyRow(QPushButton* ok, QPushButton* cancel, QPushButton* applyToAll,
                          OkCancelPlace place = OkCancelPlace::MiddleOfRow);

// A label whose mnemonic moves the focus to its buddy.
QLabel* MakeBuddyLabel(const QString& text, QWidget* buddy, QWidget* parent);

// The level list: "Beginning Skill Levels", "Hardcore Skill Level",
// "Nightmare Skill Level" for the game's skills 1, 4, 5.
inline constexpr const char* kLevelNames[kSkillLevels] = {"Beginning Skill Levels", "Hardcore Skill Level",
                                                          "Nightmare Skill Level"};
QComboBox* MakeLevelList(QWidget* parent);
int SkillOfLevelIndex(int index);  // 0, 1, 2 give 1, 4, 5

}  // namespace zelk
