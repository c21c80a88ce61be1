// Every editor dialog of the program, once: how it is made, the level it
// follows, the main window's button that opens it (a dialog that another
// editor opens has none) and the name of its screenshot. The main window's
// buttons, zelk-screenshots and the editor tests all walk this table, so a
// new editor is one row here.
#pragma once

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <span>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"
#include "qt/modal_runner.h"

namespace zelk {

// The main window's editor buttons.
inline constexpr int kIdSkillVariables = 1013;
inline constexpr int kIdChatVariables = 1014;
inline constexpr int kIdPersonalityVariables = 1015;
inline constexpr int kIdItemWeights = 1006;
inline constexpr int kIdWeaponWeights = 1007;
inline constexpr int kIdChatConvos = 1008;

// The main window's level tabs.
inline constexpr int kIdSkillTabs = 1012;
inline constexpr int kIdWeightSkillTabs = 1026;

// What an editor is made with.
struct EditorContext {
    BotRecord& bot;
    AppSettings& settings;
    ModalRunner& runner;
    Prompter& prompter;
    QWidget* parent;
};

using EditorFactory = std::unique_ptr<QDialog> (*)(const EditorContext&);

struct EditorButton {
    int buttonId;
    const char* text;
    const char* changedMessage;    // after the editor ended with OK
    const char* unchangedMessage;  // after any other ending
};

struct EditorDialog {
    const char* className;   // "CSkillDlg"; also names its cases in the tests
    const char* screenshot;  // the screenshot's file name, without ".png"
    // The level the dialog shows and moves: CurrentSkill (characteristics)
    // or CurrentWeightSkill (weights and chat lines).
    std::int32_t AppSettings::*skill;
    EditorFactory make;
    const EditorButton* button;  // nullptr: opened from another editor

    bool FollowsWeightSkill() const { return skill == &AppSettings::CurrentWeightSkill; }
};

// In the order of the main window's buttons, each followed by the dialogs it
// opens.
std::span<const EditorDialog> EditorDialogs();

// The dialog behind a main-window button, or nullptr.
const EditorDialog* FindEditorOfButton(int buttonId);

}  // namespace zelk
