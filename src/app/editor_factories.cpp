// The editor dialogs behind the main window's six editor buttons. To plug an
// editor in, include its header and put its factory in its row, e.g.
//     {kIdSkillVariables, &MakeEditor<CSkillDlg>},
// (MakeEditor calls Dialog(bot, settings, runner, prompter, parent); an
// editor made otherwise gets a small function of its own here).
#include "app/editor_table.h"
#include "editors/chat/chat_convos_dlg.h"
#include "editors/item_weights_dlg.h"
#include "editors/personality_dlg.h"
#include "editors/skill_dlg.h"
#include "editors/chat_settings_dlg.h"
#include "editors/weapon_weights_dlg.h"

namespace zelk {

namespace {

struct EditorRow {
    int buttonId;
    EditorFactory factory;
};

const EditorRow kEditorFactories[] = {
    {kIdSkillVariables, &MakeEditor<CSkillDlg>},
    {kIdChatVariables, &MakeEditor<CChatSettingsDlg>},
    {kIdPersonalityVariables, &MakeEditor<CPersonalityDlg>},
    {kIdItemWeights, &MakeEditor<CItemWeightsDlg>},
    {kIdWeaponWeights, &MakeEditor<CWeaponWeightsDlg>},
    {kIdChatConvos, &MakeEditor<CChatConvosDlg>},
};

}  // namespace

EditorFactory EditorFactoryFor(int buttonId) {
    for (const EditorRow& row : kEditorFactories) {
        if (row.buttonId == buttonId) return row.factory;
    }
    return nullptr;
}

}  // namespace zelk
