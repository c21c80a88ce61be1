/*
 * Supplies the constant tables from which the shared slider dialog is built; the constructor only
 * passes them on together with the bot and the settings.
 */
#include "editors/weapon_weights_dlg.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    // left column
    Weight(1010, 1012, "Gauntlet:", FieldId::ww_gauntlet),
    Weight(1005, 1006, "Machinegun:", FieldId::ww_machinegun),
    Weight(1014, 1015, "Rocket Launcher:", FieldId::ww_rocketlauncher),
    Weight(1009, 1019, "BFG10K:", FieldId::ww_bfg10k),
    Weight(1022, 1023, "Plasma Gun:", FieldId::ww_plasmagun),
    // right column
    Weight(1011, 1013, "Shotgun:", FieldId::ww_shotgun),
    Weight(1007, 1008, "Grenade Launcher:", FieldId::ww_grenadelauncher),
    Weight(1016, 1017, "Railgun:", FieldId::ww_railgun),
    Weight(1020, 1021, "Lightning Gun:", FieldId::ww_lightning),
    Weight(1024, 1025, "Grapple:", FieldId::ww_grapple),
};

// One group takes all ten rows, split after the fifth to match the left and right columns above.
constexpr SliderGroup kGroups[] = {{"Weapon Preferences", 0, 10, 5}};

// Unlike the aim dialog's layout, this one also passes the id of a level label, and its level kind
// is Weight.
constexpr SliderDialogLayout kLayout{"Weapon Weights", kRows, kGroups, CWeaponWeightsDlg::kIdApplyToAll,
                                     LevelKind::Weight, CWeaponWeightsDlg::kIdLevelLabel};

}  // namespace

CWeaponWeightsDlg::CWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                     Prompter& prompter, QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent) {}

}  // namespace zelk
