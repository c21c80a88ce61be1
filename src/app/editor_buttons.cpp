/*
 * Describes the editor buttons in one constant table, which callers either walk as a span or
 * search by button id.
 */
#include "app/editor_table.h"

namespace zelk {

namespace {

// The tab control and the settings member in a row belong together: the first three rows use the
// skill pair, the last three the weight skill pair.
constexpr EditorButton kEditorButtons[] = {
    {kIdSkillVariables, "&Skill Variables", "Skill settings changed", "Skill settings NOT changed",
     kIdSkillTabs, &AppSettings::CurrentSkill},
    {kIdChatVariables, "Chat &Variables", "Chat settings changed", "Chat settings NOT changed",
     kIdSkillTabs, &AppSettings::CurrentSkill},
    {kIdPersonalityVariables, "&Personality Variables", "Personality settings changed",
     "Personality settings NOT changed", kIdSkillTabs, &AppSettings::CurrentSkill},
    {kIdItemWeights, "&Item Weights", "Item weights changed", "Item weights NOT changed",
     kIdWeightSkillTabs, &AppSettings::CurrentWeightSkill},
    {kIdWeaponWeights, "&Weapon Weights", "Weapon weights changed", "Weapon weights NOT changed",
     kIdWeightSkillTabs, &AppSettings::CurrentWeightSkill},
    {kIdChatConvos, "&Chat Convos", "Chat convos changed", "Chat convos NOT changed",
     kIdWeightSkillTabs, &AppSettings::CurrentWeightSkill},
};

}  // namespace

std::span<const EditorButton> EditorButtons() { return kEditorButtons; }

const EditorButton* FindEditorButton(int buttonId) {
    for (const EditorButton& button : kEditorButtons) {
        // Points into the static table, so it stays valid for the whole run; an unknown id gives
        // null, which callers must check.
        if (button.buttonId == buttonId) return &button;
    }
    return nullptr;
}

}  // namespace zelk
