#include "app/file_locations_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "app/proposed_names.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/field_limits.h"
#include "qt/latin1.h"

namespace zelk {

namespace {

QLabel* CentredLabel(int id, const QString& text, QWidget* parent) {
    auto* label = WithId(new QLabel(text, parent), id);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

CFileLocationsDlg::CFileLocationsDlg(BotRecord& bot, AppSettings& settings, Prompter& prompter, QWidget* parent)
    : OpeningDialog(parent),
      m_bot(bot),
      m_settings(settings),
      m_prompter(prompter),
      m_work(std::make_unique<BotRecord>()),
      m_listLevel(MakeLevelList(this)),
      m_editWeaponFile(WithId(new QLineEdit(this), kIdWeaponFile)),
      m_editChatFile(WithId(new QLineEdit(this), kIdChatFile)),
      m_editItemFile(WithId(new QLineEdit(this), kIdItemFile)),
      m_buttonApplyToAll(MakeButton(kIdApplyToAll, "&Apply to All", this)) {
    SetUpDialogWindow(*this, "File Locations");
    for (QLineEdit* edit : {m_editWeaponFile, m_editChatFile, m_editItemFile}) {
        LimitToField(*edit, kFileFieldSize);
        edit->setMinimumWidth(200);
    }

    auto* levelRow = new QHBoxLayout;
    levelRow->addStretch(1);
    levelRow->addWidget(WithId(MakeBuddyLabel("Current skill &level:", m_listLevel, this), kIdLevelLabel));
    levelRow->addWidget(m_listLevel);
    levelRow->addStretch(1);

    auto* group = WithId(new QGroupBox("File Locations", this), kIdGroup);
    auto* grid = new QGridLayout(group);
    struct FileRow {
        int labelId;
        const char* label;
        const char* accessibleName;  // the label on one line
        QLineEdit* edit;
    };
    const FileRow rows[] = {
        {kIdWeaponFileLabel, "&Weapon Weights File:\n(name_w.c)", "Weapon Weights File (name_w.c)", m_editWeaponFile},
        {kIdChatFileLabel, "C&hat File:\n(name_t.c)", "Chat File (name_t.c)", m_editChatFile},
        {kIdItemFileLabel, "&Item Weights File:\n(name_i.c)", "Item Weights File (name_i.c)", m_editItemFile},
    };
    int line = 0;
    for (const FileRow& row : rows) {
        QLabel* label = CentredLabel(row.labelId, row.label, group);
        label->setBuddy(row.edit);
        row.edit->setAccessibleName(row.accessibleName);
        grid->addWidget(label, line, 0);
        grid->addWidget(row.edit, line++, 1);
    }

    auto* note = new QLabel("Note: Directories must have a FORWARD slash after them.", this);
    note->setAlignment(Qt::AlignCenter);

    QPushButton* ok = MakeOkButton(*this, "&OK");
    connect(ok, &QPushButton::clicked, this, &CFileLocationsDlg::OnOk);
    QLayout* buttons = OkCancelApplyRow(ok, MakeCancelButton(*this, "&Cancel"), m_buttonApplyToAll);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(levelRow);
    layout->addWidget(group);
    layout->addWidget(note);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_listLevel, &QComboBox::activated, this, &CFileLocationsDlg::OnLevelSwitch);
    connect(m_buttonApplyToAll, &QPushButton::clicked, this, &CFileLocationsDlg::OnApplyToAll);
}

SkillBlock& CFileLocationsDlg::CurrentBlock() {
    return m_work->skills[EditedBlockOfSkill(m_settings.CurrentWeightSkill)];
}

// The copy comes first, because FillTexts reads the bot's name and the paths from it; edits left
// over from an earlier cancelled opening are overwritten here. With TabSkill off the level list is
// disabled and the user stays on one level.
void CFileLocationsDlg::OnOpen() {
    *m_work = m_bot;
    FillTexts();
    m_nSkill = EditedBlockOfSkill(m_settings.CurrentWeightSkill);
    m_listLevel->setEnabled(m_settings.TabSkill);
    m_buttonApplyToAll->setVisible(true);
    ShowValues();
}

// A file whose skill-1 field is still empty gets a proposed name; once that
// field is set, every level shows its own field, empty or not.
void CFileLocationsDlg::FillTexts() {
    const SkillBlock& first = m_work->skills[0];
    const SkillBlock& shown = CurrentBlock();
    auto text = [&](const char* firstField, const char(&shownField)[kFileFieldSize], char kind) {
        if (firstField[0] != '\0') return FromField(shownField);
        std::string ending = DerivedFileEnding(kind, m_settings.TabSkill, m_settings.CurrentWeightSkill);
        return FromLatin1(ProposedFileLocation(m_work->name, ending, kFileFieldSize));
    };
    m_strChatFile = text(first.chat.chat_file, shown.chat.chat_file, 't');
    m_strWeaponFile = text(first.weapons.weapon_file, shown.weapons.weapon_file, 'w');
    m_strItemFile = text(first.items.item_file, shown.items.item_file, 'i');
}

void CFileLocationsDlg::StoreTexts(SkillBlock& block) const {
    CopyTrimmedToField(m_strWeaponFile, block.weapons.weapon_file);
    CopyTrimmedToField(m_strChatFile, block.chat.chat_file);
    CopyTrimmedToField(m_strItemFile, block.items.item_file);
}

// Also takes the level list's index into m_nSkill, which during a level switch is already the new
// level while CurrentWeightSkill still names the old one.
void CFileLocationsDlg::TakeInControls() {
    m_strWeaponFile = m_editWeaponFile->text();
    m_strChatFile = m_editChatFile->text();
    m_strItemFile = m_editItemFile->text();
    m_nSkill = m_listLevel->currentIndex();
}

void CFileLocationsDlg::ShowValues() {
    m_editWeaponFile->setText(m_strWeaponFile);
    m_editChatFile->setText(m_strChatFile);
    m_editItemFile->setText(m_strItemFile);
    m_listLevel->setCurrentIndex(m_nSkill);
}

void CFileLocationsDlg::OnLevelSwitch(int) {
    TakeInControls();
    // CurrentBlock still gives the level being left here; moving the setting first would write the
    // old level's texts into the new level. Proposed names are stored like typed ones, so leaving
    // skill 1 with a proposal in its box fills that field, and the other levels then show their
    // own fields.
    StoreTexts(CurrentBlock());
    // Written to the settings at once, not on OK, so the picked level does not depend on how the
    // dialog ends.
    m_settings.CurrentWeightSkill = SkillOfLevelIndex(m_nSkill);
    FillTexts();
    ShowValues();
}

void CFileLocationsDlg::OnApplyToAll() {
    if (m_prompter.AskYesNo("Apply these settings to all skill levels?", "Apply to all?")) {
        TakeInControls();
        // Fills every block of the working copy with the same three texts; the bot receives them
        // only when OnOk copies the record back.
        for (SkillBlock& block : m_work->skills) StoreTexts(block);
        m_prompter.Message("These settings have been applied to all skill levels");
    } else {
        m_prompter.Message("Settings NOT applied to all");
    }
}

void CFileLocationsDlg::OnOk() {
    TakeInControls();
    StoreTexts(CurrentBlock());
    // The whole record goes back, not just the paths, so a change made to m_bot elsewhere since
    // OnOpen would be overwritten.
    m_bot = *m_work;
    accept();
}

}  // namespace zelk
