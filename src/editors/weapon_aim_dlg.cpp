#include "editors/weapon_aim_dlg.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    // Aim Accuracy, left column
    Thousandths(1200, 1201, FieldId::aim_accuracy_machinegun),
    Thousandths(1202, 1207, FieldId::aim_accuracy_rocketlauncher),
    Thousandths(1203, 1206, FieldId::aim_accuracy_lightning),
    Thousandths(1204, 1205, FieldId::aim_accuracy_railgun),
    // Aim Accuracy, right column
    Thousandths(1208, 1215, FieldId::aim_accuracy_shotgun),
    Thousandths(1209, 1214, FieldId::aim_accuracy_grenadelauncher),
    Thousandths(1210, 1213, FieldId::aim_accuracy_plasmagun),
    Thousandths(1211, 1212, FieldId::aim_accuracy_bfg10k),
    // Aim Skill
    Thousandths(1219, 1217, FieldId::aim_skill_rocketlauncher),
    Thousandths(1027, 1028, FieldId::aim_skill_plasmagun),
    Thousandths(1218, 1216, FieldId::aim_skill_grenadelauncher),
    Thousandths(1029, 1030, FieldId::aim_skill_bfg10k),
};

// The counts run through kRows in order: the first 8 rows belong to the accuracy group, in two
// columns of 4, and the next 4 to the skill group, in two columns of 2. A row added above needs
// its group's counts changed too.
constexpr SliderGroup kGroups[] = {
    {"Aim Accuracy", 0, 8, 4},
    {"Aim Skill", 0, 4, 2},
};

constexpr SliderDialogLayout kLayout{"Weapon Specific Aim Accuracy/Skill", kRows, kGroups, CWeaponAimDlg::kIdApplyToAll,
                                     LevelKind::Characteristic};

}  // namespace

CWeaponAimDlg::CWeaponAimDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                             QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent) {}

}  // namespace zelk
