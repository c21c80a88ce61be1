#include "editors/personality_dlg.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    // left column
    Thousandths(1175, 1176, FieldId::croucher),
    Thousandths(1187, 1188, FieldId::walker),
    Thousandths(1182, 1185, FieldId::grapple_user),
    Thousandths(1183, 1184, FieldId::selfpreservation),
    Thousandths(1125, 1127, FieldId::camper),
    Thousandths(1130, 1132, FieldId::alertness),
    // right column
    Thousandths(1181, 1186, FieldId::jumper),
    Thousandths(1177, 1178, FieldId::weaponjumping),
    Thousandths(1179, 1180, FieldId::aggression),
    Thousandths(1128, 1129, FieldId::vengefulness),
    Thousandths(1133, 1134, FieldId::easy_fragger),
};

// Six rows go on the left and the other five on the right; the 11 must match the table's length.
constexpr SliderGroup kGroups[] = {{"Personality Settings", 0, 11, 6}};

constexpr SliderDialogLayout kLayout{"Personality Settings", kRows, kGroups, CPersonalityDlg::kIdApplyToAll,
                                     LevelKind::Characteristic};

}  // namespace

CPersonalityDlg::CPersonalityDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                                 QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent) {}

}  // namespace zelk
