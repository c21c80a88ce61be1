/*
 * Describes three editors as constant tables and hands each to the shared slider dialog, which
 * builds the controls and does the loading and saving. A layout ties eight weight rows to a single
 * group box and to the dialog's Apply to All id. The layouts hold spans rather than copies, so the
 * tables must outlive the dialogs, which their static storage ensures. Two constructors go on to
 * mark weights without effect with a tooltip; that has to come after the base constructor, which
 * makes the sliders and boxes.
 */
#include "editors/item_weight_sub_dlgs.h"

#include "editors/game_bound_hints.h"

namespace zelk {
namespace {

// Order matters: the first four rows fill the left column from top to bottom and the rest the
// right one, so moving a row moves its controls. In each row the slider's id comes first, then the
// edit box's: 1045 is the Machinegun slider and 1054 its box.
constexpr SliderBinding kInitialWeaponRows[] = {
    // left column
    Weight(1045, 1054, "Machinegun:", FieldId::iw_machinegun),
    Weight(1047, 1055, "Rocket Launcher:", FieldId::iw_rocketlauncher),
    Weight(1048, 1056, "BFG10K:", FieldId::iw_bfg10k),
    Weight(1049, 1057, "Plasma Gun:", FieldId::iw_plasmagun),
    // right column
    Weight(1050, 1058, "Shotgun:", FieldId::iw_shotgun),
    Weight(1051, 1059, "Grenade Launcher:", FieldId::iw_grenadelauncher),
    Weight(1052, 1060, "Railgun:", FieldId::iw_railgun),
    Weight(1053, 1061, "Lightning Gun:", FieldId::iw_lightning),
};

// All eight fields here are also listed in kNoEffect, so every row of this dialog gets the
// tooltip.
constexpr SliderBinding kCollectedWeaponRows[] = {
    // left column
    Weight(1063, 1071, "Machinegun:", FieldId::gww_machinegun),
    Weight(1064, 1072, "Rocket Launcher:", FieldId::gww_rocketlauncher),
    Weight(1065, 1073, "BFG10K:", FieldId::gww_bfg10k),
    Weight(1066, 1074, "Plasma Gun:", FieldId::gww_plasmagun),
    // right column
    Weight(1067, 1075, "Shotgun:", FieldId::gww_shotgun),
    Weight(1068, 1076, "Grenade Launcher:", FieldId::gww_grenadelauncher),
    Weight(1069, 1077, "Railgun:", FieldId::gww_railgun),
    Weight(1070, 1078, "Lightning Gun:", FieldId::gww_lightning),
};

// Of these fields only pw_flight is in kNoEffect, so the tooltip goes to the Flight slider and box
// and the other seven rows stay without it.
constexpr SliderBinding kPowerupRows[] = {
    // left column
    Weight(1080, 1088, "Teleporter:", FieldId::pw_teleporter),
    Weight(1081, 1089, "Quad Damge:", FieldId::pw_quad),
    Weight(1082, 1090, "Haste:", FieldId::pw_haste),
    Weight(1083, 1091, "Regeneration:", FieldId::pw_regen),
    // right column
    Weight(1084, 1092, "Medkit:", FieldId::pw_medkit),
    Weight(1085, 1093, "Battle Suit:", FieldId::pw_enviro),
    Weight(1086, 1094, "Invisibility:", FieldId::pw_invisibility),
    Weight(1087, 1095, "Flight:", FieldId::pw_flight),
};

// With the game's standard item script these weights have no effect.
constexpr FieldId kNoEffect[] = {
    FieldId::gww_machinegun, FieldId::gww_rocketlauncher, FieldId::gww_bfg10k,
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
constexpr SliderDialogLayout kCollectedWeaponLayout{"Collected Weapon Weights", kCollectedWeaponRows,
                                                    kWeaponGroups, CCollectedWeaponWeightsDlg::kIdApplyToAll,
                                                    LevelKind::Weight};

}  // namespace

CInitialWeaponWeightsDlg::CInitialWeaponWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                                   Prompter& prompter, QWidget* parent)
    : CSliderDlg(kInitialWeaponLayout, bot, settings, runner, prompter, parent) {}

CInitialPowerupWeightsDlg::CInitialPowerupWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                                     Prompter& prompter, QWidget* parent)
    : CSliderDlg(kPowerupLayout, bot, settings, runner, prompter, parent) {
    SetRowToolTips(*this, kPowerupRows, kNoEffect, NoEffectToolTip());
}

CCollectedWeaponWeightsDlg::CCollectedWeaponWeightsDlg(BotRecord& bot, AppSettings& settings,
                                                       ModalRunner& runner, Prompter& prompter, QWidget* parent)
    : CSliderDlg(kCollectedWeaponLayout, bot, settings, runner, prompter, parent) {
    SetRowToolTips(*this, kCollectedWeaponRows, kNoEffect, NoEffectToolTip());
}

}  // namespace zelk
