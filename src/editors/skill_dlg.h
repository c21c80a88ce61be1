// Skill Settings: attack and aim skill, aim accuracy, view factor and
// maximum change, reaction time and fire throttle, one skill level at a
// time, and the button that opens the weapon-specific aim editor.
#pragma once

#include "editors/slider_dlg.h"
#include "editors/weapon_aim_dlg.h"

namespace zelk {

class CSkillDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdApplyToAll = 1027;
    static constexpr int kIdWeaponSpecific = 1198;
    static constexpr int kIdBoundHint = 1900;  // what the game does with values beyond its bounds

    CSkillDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
              QWidget* parent = nullptr);

private:
    CWeaponAimDlg m_dlgWeaponAim;
};

}  // namespace zelk
