#include "app/editor_registry.h"

#include "editors/chat/chat_convos_dlg.h"
#include "editors/chat/chat_responses_dlg.h"
#include "editors/chat_settings_dlg.h"
#include "editors/item_weight_sub_dlgs.h"
#include "editors/item_weights_dlg.h"
#include "editors/personality_dlg.h"
#include "editors/skill_dlg.h"
#include "editors/weapon_aim_dlg.h"
#include "editors/weapon_weights_dlg.h"

namespace zelk {
namespace {

// The usual editor constructor; a dialog made otherwise gets its own function.
template <typename Dialog>
std::unique_ptr<QDialog> Make(const EditorContext& context) {
    return std::make_unique<Dialog>(context.bot, context.settings, context.runner, context.prompter, context.parent);
}

std::unique_ptr<QDialog> MakeChatResponses(const EditorContext& context) {
    // This constructor takes only a parent, so the usual template does not fit and the rest of the
    // context goes unused.
    return std::make_unique<CChatResponsesDlg>(context.parent);
}

// The buttons are named constants because the rows below store their addresses.
constexpr EditorButton kSkillButton{kIdSkillVariables, "&Skill Variables", "Skill settings changed",
                                    "Skill settings NOT changed"};
constexpr EditorButton kChatButton{kIdChatVariables, "Chat &Variables", "Chat settings changed",
                                   "Chat settings NOT changed"};
constexpr EditorButton kPersonalityButton{kIdPersonalityVariables, "&Personality Variables",
                                          "Personality settings changed", "Personality settings NOT changed"};
constexpr EditorButton kItemWeightsButton{kIdItemWeights, "&Item Weights", "Item weights changed",
                                          "Item weights NOT changed"};
constexpr EditorButton kWeaponWeightsButton{kIdWeaponWeights, "&Weapon Weights", "Weapon weights changed",
                                            "Weapon weights NOT changed"};
constexpr EditorButton kChatConvosButton{kIdChatConvos, "&Chat Convos", "Chat convos changed",
                                         "Chat convos NOT changed"};

// Pointers to members name a field without needing a settings object; the code using a row applies
// them to the settings at hand.
constexpr auto kSkill = &AppSettings::CurrentSkill;
constexpr auto kWeightSkill = &AppSettings::CurrentWeightSkill;

constexpr EditorDialog kEditorDialogs[] = {
    {"CSkillDlg", "skill_settings", kSkill, &Make<CSkillDlg>, &kSkillButton},
    {"CWeaponAimDlg", "weapon_specific_aim", kSkill, &Make<CWeaponAimDlg>, nullptr},
    {"CChatSettingsDlg", "chat_settings", kSkill, &Make<CChatSettingsDlg>, &kChatButton},
    {"CPersonalityDlg", "personality_settings", kSkill, &Make<CPersonalityDlg>, &kPersonalityButton},
    {"CItemWeightsDlg", "item_weights", kWeightSkill, &Make<CItemWeightsDlg>, &kItemWeightsButton},
    {"CInitialWeaponWeightsDlg", "initial_weapon_weights", kWeightSkill, &Make<CInitialWeaponWeightsDlg>, nullptr},
    {"CInitialPowerupWeightsDlg", "initial_powerup_weights", kWeightSkill, &Make<CInitialPowerupWeightsDlg>, nullptr},
    {"CCollectedWeaponWeightsDlg", "collected_weapon_weights", kWeightSkill, &Make<CCollectedWeaponWeightsDlg>,
     nullptr},
    {"CWeaponWeightsDlg", "weapon_weights", kWeightSkill, &Make<CWeaponWeightsDlg>, &kWeaponWeightsButton},
    {"CChatConvosDlg", "chat_convos", kWeightSkill, &Make<CChatConvosDlg>, &kChatConvosButton},
    {"CChatResponsesDlg", "chat_responses", kWeightSkill, &MakeChatResponses, nullptr},
};

}  // namespace

std::span<const EditorDialog> EditorDialogs() { return kEditorDialogs; }

const EditorDialog* FindEditorOfButton(int buttonId) {
    for (const EditorDialog& dialog : kEditorDialogs) {
        // The null test has to come first: a search for the chat convos button passes several rows
        // without a button before reaching its own.
        if (dialog.button != nullptr && dialog.button->buttonId == buttonId) return &dialog;
    }
    return nullptr;
}

}  // namespace zelk
