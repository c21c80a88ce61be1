#include "editors/skill_dlg.h"

#include <QPushButton>

#include "editors/game_bound_hints.h"
#include "qt/dialog_parts.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    // left column
    Thousandths(1113, 1114, FieldId::attack_skill),
    Thousandths(1115, 1116, FieldId::aim_accuracy),
    {1117, 1118, FieldId::view_maxchange, 0, 360, 12, 10, 30, EditForm::Integer},
    Thousandths(1125, 1126, FieldId::firethrottle),
    // right column
    Thousandths(1119, 1120, FieldId::aim_skill),
    Thousandths(1121, 1122, FieldId::view_factor),
    {1123, 1124, FieldId::reactiontime, 0, 500, 10, 10, 50, EditForm::Decimal},
};

constexpr SliderGroup kGroups[] = {{"Skill Settings", 0, 7, 4}};

constexpr SliderDialogLayout kLayout{"Skill Settings", kRows, kGroups, CSkillDlg::kIdApplyToAll,
                                     LevelKind::Characteristic};

}  // namespace

CSkillDlg::CSkillDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter, QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent),
      m_dlgWeaponAim(WorkingCopyRef(), settings, runner, prompter, this) {
    QPushButton* button = MakeButton(kIdWeaponSpecific, QStringLiteral("&Weapon Specific Aim/Skill"), this);
    AddToColumn(0, 1, button);
    AddBoundHint(FooterArea(), *this, kIdBoundHint,
                 QStringLiteral("The game uses reaction time up to 1.00 (more acts as 1.00), view factor from 0.01 "
                                "and view max change from 1."));
    connect(button, &QPushButton::clicked, this, [this] {
        RunSubDialog(m_dlgWeaponAim, "Weapon Specific Aim Accuracy/Skill settings changed",
                     "Weapon Specific Aim Accuracy/Skill settings NOT changed");
    });
}

}  // namespace zelk
