#include "editors/item_weight_sub_dlgs.h"

#include "editors/game_bound_hints.h"

namespace zelk {
namespace {

constexpr SliderBinding kInitialWeaponRows[] = {
    // left column
    Weight(1045, 1054, FieldId::iw_machinegun),
    Weight(1047, 1055, FieldId::iw_rocketlauncher),
    Weight(1048, 1056, FieldId::iw_bfg10k),
    Weight(1049, 1057, FieldId::iw_plasmagun),
    // right column
    Weight(1050, 1058, FieldId::iw_shotgun),
    Weight(1051, 1059, FieldId::iw_grenadelauncher),
    Weight(1052, 1060, FieldId::iw_railgun),
    Weight(1053, 1061, FieldId::iw_lightning),
};

constexpr SliderBinding kCollectedWeaponRows[] = {
    // left column
    Weight(1063, 1071, FieldId::gww_machinegun),
    Weight(1064, 1072, FieldId::gww_rocketlauncher),
    Weight(1065, 1073, FieldId::gww_bfg10k),
    Weight(1066, 1074, FieldId::gww_plasmagun),
    // right column
    Weight(1067, 1075, FieldId::gww_shotgun),
    Weight(1068, 1076, FieldId::gww_grenadelauncher),
    Weight(1069, 1077, FieldId::gww_railgun),
    Weight(1070, 1078, FieldId::gww_lightning),
};

constexpr SliderBinding kPowerupRows[] = {
    // left column
    Weight(1080, 1088, FieldId::pw_teleporter),
    Weight(1081, 1089, FieldId::pw_quad),
    Weight(1082, 1090, FieldId::pw_haste),
    Weight(1083, 1091, FieldId::pw_regen),
    // right column
    Weight(1084, 1092, FieldId::pw_medkit),
    Weight(1085, 1093, FieldId::pw_enviro),
    Weight(1086, 1094, FieldId::pw_invisibility),
    Weight(1087, 1095, FieldId::pw_flight),
};

// With the game's standard item script these weights have no effect.
constexpr FieldId kNoEffect[] = {FieldId::gww_machinegun, FieldId::gww_rocketlauncher, FieldId::gww_bfg10k,
                                 FieldId::gww_plasmagun,  FieldId::gww_shotgun,        FieldId::gww_grenadelauncher,
                                 FieldId::gww_railgun,    FieldId::gww_lightning,      FieldId::pw_flight};

// Shared by both weapon layouts: no id of its own, eight rows, four of them on the left. The row
// count must match the length of both tables, since the dialog walks its rows by it.
constexpr SliderGroup kWeaponGroups[] = {{"Weapon Preferences", 0, 8, 4}};
constexpr SliderGroup kPowerupGroups[] = {{"Item Weights", 0, 8, 4}};

constexpr SliderDialogLayout kInitialWeaponLayout{"Initial Weapon Weights", kInitialWeaponRows, kWeaponGroups,
                                                  CInitialWeaponWeightsDlg::kIdApplyToAll, LevelKind::Weight};
constexpr SliderDialogLayout kPowerupLayout{"Initial Powerup Weights", kPowerupRows, kPowerupGroups,
                                            CInitialPowerupWeightsDlg::kIdApplyToAll, LevelKind::Weight};
constexpr SliderDialogLayout kCollectedWeaponLayout{"Collected Weapon Weights", kCollectedWeaponRows, kWeaponGroups,
                                                    CCollectedWeaponWeightsDlg::kIdApplyToAll, LevelKind::Weight};

}  // namespace

CInitialWeaponWeightsDlg::CInitialWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                                   Prompter& prompter, QWidget* parent)
    : CSliderDlg(kInitialWeaponLayout, bot, settings, runner, prompter, parent) {}

CInitialPowerupWeightsDlg::CInitialPowerupWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                                     Prompter& prompter, QWidget* parent)
    : CSliderDlg(kPowerupLayout, bot, settings, runner, prompter, parent) {
    SetRowToolTips(*this, kPowerupRows, kNoEffect, NoEffectToolTip());
}

CCollectedWeaponWeightsDlg::CCollectedWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                                       Prompter& prompter, QWidget* parent)
    : CSliderDlg(kCollectedWeaponLayout, bot, settings, runner, prompter, parent) {
    SetRowToolTips(*this, kCollectedWeaponRows, kNoEffect, NoEffectToolTip());
}

}  // namespace zelk
