// The editor dialogs behind the main window's six editor buttons. To plug an
// editor in, include its header and put its factory in its row, e.g.
//     {kIdSkillVariables, &MakeEditor<CSkillDlg>},
// (MakeEditor calls Dialog(bot, settings, runner, prompter, parent); an
// editor made otherwise gets a small function of its own here).
#include "app/editor_table.h"

namespace zelk {

namespace {

struct EditorRow {
    int buttonId;
    EditorFactory factory;
};

const EditorRow kEditorFactories[] = {
    {kIdSkillVariables, nullptr},        // CSkillDlg
    {kIdChatVariables, nullptr},         // CChatSettingsDlg
    {kIdPersonalityVariables, nullptr},  // CPersonalityDlg
    {kIdItemWeights, nullptr},           // CItemWeightsDlg
    {kIdWeaponWeights, nullptr},         // CWeaponWeightsDlg
    {kIdChatConvos, nullptr},            // CChatConvosDlg
};

}  // namespace

EditorFactory EditorFactoryFor(int buttonId) {
    for (const EditorRow& row : kEditorFactories) {
        if (row.buttonId == buttonId) return row.factory;
    }
    return nullptr;
}

}  // namespace zelk
