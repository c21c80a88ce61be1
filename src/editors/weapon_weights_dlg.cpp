#include "editors/weapon_weights_dlg.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    // left column
    Weight(1010, 1012, FieldId::ww_gauntlet),
    Weight(1005, 1006, FieldId::ww_machinegun),
    Weight(1014, 1015, FieldId::ww_rocketlauncher),
    Weight(1009, 1019, FieldId::ww_bfg10k),
    Weight(1022, 1023, FieldId::ww_plasmagun),
    // right column
    Weight(1011, 1013, FieldId::ww_shotgun),
    Weight(1007, 1008, FieldId::ww_grenadelauncher),
    Weight(1016, 1017, FieldId::ww_railgun),
    Weight(1020, 1021, FieldId::ww_lightning),
    Weight(1024, 1025, FieldId::ww_grapple),
};

// One group takes all ten rows, split after the fifth to match the left and right columns above.
constexpr SliderGroup kGroups[] = {{"Weapon Preferences", 0, 10, 5}};

constexpr SliderDialogLayout kLayout{"Weapon Weights",  kRows,
                                     kGroups,           CWeaponWeightsDlg::kIdApplyToAll,
                                     LevelKind::Weight, CWeaponWeightsDlg::kIdLevelLabel};

}  // namespace

CWeaponWeightsDlg::CWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                                     QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent) {}

}  // namespace zelk
