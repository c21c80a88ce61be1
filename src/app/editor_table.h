// The six editor buttons of the main window, as one table, and the factory
// that makes the editor dialog behind each of them.
#pragma once

#include <QDialog>
#include <QWidget>
#include <span>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"
#include "qt/modal_runner.h"

namespace zelk {

inline constexpr int kIdSkillVariables = 1013;
inline constexpr int kIdChatVariables = 1014;
inline constexpr int kIdPersonalityVariables = 1015;
inline constexpr int kIdItemWeights = 1006;
inline constexpr int kIdWeaponWeights = 1007;
inline constexpr int kIdChatConvos = 1008;

inline constexpr int kIdSkillTabs = 1012;
inline constexpr int kIdWeightSkillTabs = 1026;

struct EditorButton {
    int buttonId;
    const char* text;
    const char* changedMessage;     // after the editor ended with OK
    const char* unchangedMessage;   // after any other ending
    int tabControlId;               // the tabs that follow the editor's level
    std::int32_t AppSettings::*skill;  // CurrentSkill or CurrentWeightSkill
};

// In the order the main window lays them out.
std::span<const EditorButton> EditorButtons();
const EditorButton* FindEditorButton(int buttonId);

// What an editor is made with.
struct EditorContext {
    BotRecord& bot;
    AppSettings& settings;
    ModalRunner& runner;
    Prompter& prompter;
    QWidget* parent;
};

using EditorFactory = QDialog* (*)(const EditorContext&);

// The usual editor constructor; a dialog made otherwise gets its own function.
template <typename Dialog>
QDialog* MakeEditor(const EditorContext& context) {
    return new Dialog(context.bot, context.settings, context.runner, context.prompter, context.parent);
}

// The editor of a button, or nullptr while that editor is not part of the
// program yet (its button then says so and stays disabled).
EditorFactory EditorFactoryFor(int buttonId);

}  // namespace zelk
