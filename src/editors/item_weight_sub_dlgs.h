// The three sub-dialogs of Item Weights: initial weapon weights, initial
// powerup weights and the weights of weapons already collected. Each edits
// eight weights per level; made on the Item Weights dialog's working copy,
// its OK reaches the bot with that dialog's OK.
#pragma once

#include "editors/slider_dlg.h"

namespace zelk {

class CInitialWeaponWeightsDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdApplyToAll = 1002;

    CInitialWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                             QWidget* parent = nullptr);
};

class CInitialPowerupWeightsDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdApplyToAll = 1079;

    CInitialPowerupWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                              QWidget* parent = nullptr);
};

class CCollectedWeaponWeightsDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdApplyToAll = 1002;

    CCollectedWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                               QWidget* parent = nullptr);
};

}  // namespace zelk
