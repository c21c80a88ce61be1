// Item Weights: the initial health, armor and flag weights of the
// item-weight file, and the buttons of the three sub-dialogs that edit the
// rest of it.
#pragma once

#include "editors/item_weight_sub_dlgs.h"
#include "editors/slider_dlg.h"

namespace zelk {

class CItemWeightsDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdApplyToAll = 1029;
    static constexpr int kIdHealthArmorGroup = 1036;
    static constexpr int kIdFlagGroup = 1035;
    static constexpr int kIdInitialWeapons = 1008;
    static constexpr int kIdInitialPowerups = 1009;
    static constexpr int kIdCollectedWeapons = 1010;

    CItemWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                    QWidget* parent = nullptr);

private:
    CInitialWeaponWeightsDlg m_dlgInitialWeapons;
    CInitialPowerupWeightsDlg m_dlgInitialPowerups;
    CCollectedWeaponWeightsDlg m_dlgCollectedWeapons;
};

}  // namespace zelk
