#include "all_dialogs.h"

#include <cstdlib>

#include "editors/item_weight_sub_dlgs.h"
#include "editors/item_weights_dlg.h"
#include "editors/personality_dlg.h"
#include "editors/skill_dlg.h"
#include "editors/chat_settings_dlg.h"
#include "editors/weapon_aim_dlg.h"
#include "editors/weapon_weights_dlg.h"

namespace zelk::test {
namespace {

template <typename T>
std::unique_ptr<CSliderDlg> Make(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter) {
    return std::make_unique<T>(bot, settings, runner, prompter);
}

}  // namespace

const std::vector<DialogMaker>& AllSliderDialogs() {
    static const std::vector<DialogMaker> makers = {
        {"CSkillDlg", false, &Make<CSkillDlg>},
        {"CWeaponAimDlg", false, &Make<CWeaponAimDlg>},
        {"CChatSettingsDlg", false, &Make<CChatSettingsDlg>},
        {"CPersonalityDlg", false, &Make<CPersonalityDlg>},
        {"CWeaponWeightsDlg", true, &Make<CWeaponWeightsDlg>},
        {"CItemWeightsDlg", true, &Make<CItemWeightsDlg>},
        {"CInitialWeaponWeightsDlg", true, &Make<CInitialWeaponWeightsDlg>},
        {"CInitialPowerupWeightsDlg", true, &Make<CInitialPowerupWeightsDlg>},
        {"CCollectedWeaponWeightsDlg", true, &Make<CCollectedWeaponWeightsDlg>},
    };
    return makers;
}

std::unique_ptr<CSliderDlg> MakeDialog(const std::string& name, BotRecord& bot, AppSettings& settings,
                                       ModalRunner& runner, Prompter& prompter) {
    for (const DialogMaker& maker : AllSliderDialogs()) {
        if (maker.name == name) return maker.make(bot, settings, runner, prompter);
    }
    std::abort();
}

}  // namespace zelk::test
