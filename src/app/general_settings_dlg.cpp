#include "app/general_settings_dlg.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "qt/control_id.h"
#include "qt/dialog_parts.h"

namespace zelk {

namespace {

// Adding a row to the layout makes it a child of the group box, so the parent it was created with
// is only temporary.
QGroupBox* Group(int id, const QString& title, std::initializer_list<QWidget*> rows, QWidget* parent) {
    auto* group = WithId(new QGroupBox(title, parent), id);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* row : rows) layout->addWidget(row);
    return group;
}

}  // namespace

CGeneralSettingsDlg::CGeneralSettingsDlg(AppSettings& settings, QWidget* parent)
    : OpeningDialog(parent),
      m_settings(settings),
      m_boxes{
          {kIdFineTune, &CGeneralSettingsDlg::m_bFineTune, &AppSettings::FineTune, nullptr},
          {kIdApplyAll, &CGeneralSettingsDlg::m_bApplyAll, &AppSettings::ApplyAll, nullptr},
          {kIdBothTabs, &CGeneralSettingsDlg::m_bBothTabs, &AppSettings::BothTabs, nullptr},
          {kIdTabSkill, &CGeneralSettingsDlg::m_bTabSkill, &AppSettings::TabSkill, nullptr},
          {kIdOkCancel, &CGeneralSettingsDlg::m_bOkCancel, &AppSettings::OkCancel, nullptr},
          {kIdBuildFold, &CGeneralSettingsDlg::m_bBuildFold, &AppSettings::BuildFold, nullptr},
          {kIdUseBotFold, &CGeneralSettingsDlg::m_bUseBotFold, &AppSettings::UseBotFold, nullptr},
      } {
    SetUpDialogWindow(*this, "General Settings");
    auto box = [this](int id, const QString& text) {
        auto* check = WithId(new QCheckBox(text, this), id);
        for (Box& entry : m_boxes) {
            if (entry.id == id) entry.box = check;
        }
        return check;
    };
    QCheckBox* tabSkill = box(kIdTabSkill, "Make Item + Weapon Weights and Convos &Difficulty Dependent");
    QCheckBox* bothTabs = box(kIdBothTabs, "Skill &Tabs Independent");
    QCheckBox* applyAll = box(kIdApplyAll, "Allow Apply All &buttons");

    // "Skill Tabs Independent" stands indented below the box it depends on.
    auto* indented = new QWidget(this);
    auto* indent = new QHBoxLayout(indented);
    indent->setContentsMargins(24, 0, 0, 0);
    indent->addWidget(bothTabs);

    auto* advanced = Group(kIdAdvancedGroup, "&Advanced Skill Controls", {tabSkill, indented, applyAll}, this);
    auto* slider = Group(kIdSliderGroup, "Slider Control",
                         {box(kIdFineTune, "&Fine Tuning (Slider can be incremented by 1s)")}, this);
    auto* verification =
        Group(kIdVerificationGroup, "Verification", {box(kIdOkCancel, "&Verification on window close")}, this);
    auto* generation = Group(
        kIdGenerationGroup, "Source Generation",
        {box(kIdBuildFold, "Build Fo&lders when generating source"), box(kIdUseBotFold, "&Enable Bot Folder")}, this);

    QPushButton* ok = MakeOkButton(*this, "&OK");
    connect(ok, &QPushButton::clicked, this, &CGeneralSettingsDlg::OnOk);
    connect(tabSkill, &QCheckBox::clicked, this, &CGeneralSettingsDlg::OnTabSkillClicked);
    connect(bothTabs, &QCheckBox::clicked, this, &CGeneralSettingsDlg::OnBothTabsClicked);

    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* group : {advanced, slider, verification, generation}) layout->addWidget(group);
    layout->addSpacing(8);
    layout->addLayout(CentredRow({ok, MakeCancelButton(*this, "&Cancel")}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CGeneralSettingsDlg::OnOpen() {
    for (const Box& entry : m_boxes) this->*entry.value = m_settings.*entry.flag;
    ShowBoxes();
}

void CGeneralSettingsDlg::TakeInBoxes() {
    for (const Box& entry : m_boxes) this->*entry.value = entry.box->isChecked();
}

void CGeneralSettingsDlg::ShowBoxes() {
    for (const Box& entry : m_boxes) entry.box->setChecked(this->*entry.value);
}

// The two clicks keep "Skill Tabs Independent" from being set without the
// per-level weights; a pair the dialog was opened with is left as it is.
void CGeneralSettingsDlg::OnTabSkillClicked() {
    TakeInBoxes();
    // Turning the per-level weights off takes the dependent box with it: with both set, clearing
    // this one leaves both clear. Turning them on leaves the other box alone.
    if (!m_bTabSkill) m_bBothTabs = false;
    ShowBoxes();
}

void CGeneralSettingsDlg::OnBothTabsClicked() {
    TakeInBoxes();
    // The opposite direction: setting the dependent box with both clear sets both, while clearing
    // it leaves TabSkill as it is.
    if (m_bBothTabs) m_bTabSkill = true;
    ShowBoxes();
}

void CGeneralSettingsDlg::OnOk() {
    TakeInBoxes();
    m_settings.TabSkill = m_bTabSkill;
    // With per-level weights the weight level starts at the current skill, even if the two tab
    // rows are independent; without them it is fixed at 1. For example, CurrentSkill 4 gives 4
    // with the box set and 1 with it clear.
    m_settings.CurrentWeightSkill = m_bTabSkill ? m_settings.CurrentSkill : 1;
    for (const Box& entry : m_boxes) {
        // TabSkill is left out because it was stored above, together with the level that depends
        // on it.
        if (entry.id != kIdTabSkill) m_settings.*entry.flag = this->*entry.value;
    }
    accept();
}

}  // namespace zelk
