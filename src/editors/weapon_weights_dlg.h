// Weapon Weights: the bot's preference for each of ten weapons, the values
// of the weapon-weight file. Per skill level only when weights are (TabSkill);
// otherwise skill 1's, the ones the single file carries.
#pragma once

#include "editors/slider_dlg.h"

namespace zelk {

class CWeaponWeightsDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdLevelLabel = 1001;
    static constexpr int kIdApplyToAll = 1026;

    CWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                      QWidget* parent = nullptr);
};

}  // namespace zelk
