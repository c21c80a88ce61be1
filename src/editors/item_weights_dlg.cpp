#include "editors/item_weights_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "qt/dialog_parts.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    Weight(1001, 1002, FieldId::fs_health),
    Weight(1003, 1004, FieldId::fs_armor),
    Weight(1006, 1007, FieldId::flag_weight),
};

// The groups take the rows in table order: the first box gets Health and Armor, both in its left
// column, and the second gets Flag. The counts 2 and 1 must add up to the three rows.
constexpr SliderGroup kGroups[] = {
    {"Inital Health and Armor Weights", CItemWeightsDlg::kIdHealthArmorGroup, 2, 2},
    {"Initial Flag Weight", CItemWeightsDlg::kIdFlagGroup, 1, 1},
};

constexpr SliderDialogLayout kLayout{"Item Weights", kRows, kGroups, CItemWeightsDlg::kIdApplyToAll, LevelKind::Weight};

// A sub-dialog's button, and the messages that tell how the sub-dialog ended.
struct SubDialogButton {
    int id;
    const char* text;
    const char* changed;
    const char* notChanged;
};

constexpr SubDialogButton kInitialWeaponsButton{CItemWeightsDlg::kIdInitialWeapons, "Initial &Weapon Weights",
                                                "Initial Weapon Weight settings changed",
                                                "Initial Weapon Weight settings NOT changed"};
constexpr SubDialogButton kInitialPowerupsButton{CItemWeightsDlg::kIdInitialPowerups, "Initial &Powerup Weights",
                                                 "Initial Item Weight settings changed",
                                                 "Initial Item Weight settings NOT changed"};
constexpr SubDialogButton kCollectedWeaponsButton{CItemWeightsDlg::kIdCollectedWeapons, "&Collected Weapon Weights",
                                                  "Collected Weapon Weight settings changed",
                                                  "Collected Weapon Weight settings NOT changed"};

}  // namespace

CItemWeightsDlg::CItemWeightsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                                 QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent),
      m_dlgInitialWeapons(WorkingCopyRef(), settings, runner, prompter, this),
      m_dlgInitialPowerups(WorkingCopyRef(), settings, runner, prompter, this),
      m_dlgCollectedWeapons(WorkingCopyRef(), settings, runner, prompter, this) {
    struct Wiring {
        const SubDialogButton* button;
        CSliderDlg* dialog;
    };
    const Wiring wirings[] = {
        {&kInitialWeaponsButton, &m_dlgInitialWeapons},
        {&kInitialPowerupsButton, &m_dlgInitialPowerups},
        {&kCollectedWeaponsButton, &m_dlgCollectedWeapons},
    };
    auto* row = new QHBoxLayout;
    for (const Wiring& wiring : wirings) {
        QPushButton* button = MakeButton(wiring.button->id, QString::fromLatin1(wiring.button->text), this);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, wiring] { RunSubDialog(*wiring.dialog, wiring.button->changed, wiring.button->notChanged); });
    }
    FooterArea().addLayout(row);
}

}  // namespace zelk
