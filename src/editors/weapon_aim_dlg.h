// Weapon Specific Aim Accuracy/Skill: the bot's aim accuracy with eight
// weapons and its aim skill with four, one skill level at a time. Opened
// only from Skill Settings, on its working copy: its OK reaches the bot with
// the OK of Skill Settings.
#pragma once

#include "editors/slider_dlg.h"

namespace zelk {

class CWeaponAimDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdApplyToAll = 1220;

    CWeaponAimDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                  QWidget* parent = nullptr);
};

}  // namespace zelk
