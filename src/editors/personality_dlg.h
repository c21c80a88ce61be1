// Personality Settings: the eleven personality characteristics (croucher,
// jumper, aggression, camper ...), one skill level at a time.
#pragma once

#include "editors/slider_dlg.h"

namespace zelk {

class CPersonalityDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdApplyToAll = 1028;

    CPersonalityDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                    QWidget* parent = nullptr);
};

}  // namespace zelk
