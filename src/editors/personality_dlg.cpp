#include "editors/personality_dlg.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    // left column
    Thousandths(1175, 1176, "Croucher:", "croucher"),
    Thousandths(1187, 1188, "Walker:", "walker"),
    Thousandths(1182, 1185, "Grapple User:", "grapple_user"),
    Thousandths(1183, 1184, "Self Preservation:", "selfpreservation"),
    Thousandths(1125, 1127, "Camper:", "camper"),
    Thousandths(1130, 1132, "Alertness:", "alertness"),
    // right column
    Thousandths(1181, 1186, "Jumper:", "jumper"),
    Thousandths(1177, 1178, "Weapon Jumper:", "weaponjumping"),
    Thousandths(1179, 1180, "Aggression:", "aggression"),
    Thousandths(1128, 1129, "Vengefulness:", "vengefulness"),
    Thousandths(1133, 1134, "Easy Fragger:", "easy_fragger"),
};

constexpr SliderGroup kGroups[] = {{"Personality Settings", 0, 11, 6}};

constexpr SliderDialogLayout kLayout{"Personality Settings", kRows, kGroups, CPersonalityDlg::kIdApplyToAll,
                                     LevelKind::Characteristic};

}  // namespace

CPersonalityDlg::CPersonalityDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                                 QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent) {}

}  // namespace zelk
