// Pieces every small dialog of the editor is built from.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>

namespace zelk {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdLevelList = 1018;

// Caption, and a title bar without the context-help button.
void SetUpDialogWindow(QDialog& dialog, const QString& caption);

QPushButton* MakeButton(int id, const QString& text, QWidget* parent);

// OK (the default button, accepts) and Cancel (rejects).
QPushButton* MakeOkButton(QDialog& dialog, const QString& text);
QPushButton* MakeCancelButton(QDialog& dialog, const QString& text);

// The buttons side by side in the middle of a row.
QHBoxLayout* CentredRow(std::initializer_list<QWidget*> widgets);

// A label whose mnemonic moves the focus to its buddy.
QLabel* MakeBuddyLabel(const QString& text, QWidget* buddy, QWidget* parent);

// The level list: "Beginning Skill Levels", "Hardcore Skill Level",
// "Nightmare Skill Level" for the game's skills 1, 4, 5.
QComboBox* MakeLevelList(QWidget* parent);
int SkillOfLevelIndex(int index);        // 0, 1, 2 give 1, 4, 5

}  // namespace zelk
