#include "editors/weapon_weights_dlg.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    // left column
    Weight(1010, 1012, "Gauntlet:", "ww_gauntlet"),
    Weight(1005, 1006, "Machinegun:", "ww_machinegun"),
    Weight(1014, 1015, "Rocket Launcher:", "ww_rocketlauncher"),
    Weight(1009, 1019, "BFG10K:", "ww_bfg10k"),
    Weight(1022, 1023, "Plasma Gun:", "ww_plasmagun"),
    // right column
    Weight(1011, 1013, "Shotgun:", "ww_shotgun"),
    Weight(1007, 1008, "Grenade Launcher:", "ww_grenadelauncher"),
    Weight(1016, 1017, "Railgun:", "ww_railgun"),
    Weight(1020, 1021, "Lightning Gun:", "ww_lightning"),
    Weight(1024, 1025, "Grapple:", "ww_grapple"),
};

constexpr SliderGroup kGroups[] = {{"Weapon Preferences", 0, 10, 5}};

constexpr SliderDialogLayout kLayout{"Weapon Weights", kRows, kGroups, CWeaponWeightsDlg::kIdApplyToAll,
                                     LevelKind::Weight, CWeaponWeightsDlg::kIdLevelLabel};

}  // namespace

CWeaponWeightsDlg::CWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                     Prompter& prompter, QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent) {}

}  // namespace zelk
