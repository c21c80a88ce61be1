#include "editors/slider_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "editors/slider_control.h"
#include "editors/slider_helpers.h"
#include "qt/latin1.h"

namespace zelk {

CSliderDlg::CSliderDlg(const SliderDialogLayout& layout, BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                       Prompter& prompter, QWidget* parent)
    : OpeningDialog(parent),
      m_layout(layout),
      m_bot(bot),
      m_settings(settings),
      m_runner(runner),
      m_prompter(prompter),
      m_texts(layout.rows.size()) {
    for (const SliderBinding& row : layout.rows) {
        m_fields.push_back(&Field(row.field));
    }
    BuildControls();
}

std::int32_t& CSliderDlg::SkillVariable() {
    return m_layout.kind == LevelKind::Weight ? m_settings.CurrentWeightSkill : m_settings.CurrentSkill;
}

int CSliderDlg::ScaleOfRow(std::size_t row) const { return static_cast<int>(m_fields[row]->scale); }

bool CSliderDlg::LevelIsChosen() const { return m_layout.kind != LevelKind::Weight || m_settings.TabSkill; }

int CSliderDlg::EditedBlock() const {
    if (m_layout.kind == LevelKind::Weight) return WeightEditBlock(m_settings);
    return EditedBlockOfSkill(m_settings.CurrentSkill);
}

SkillBlock& CSliderDlg::BlockOfSkillVariable() { return m_workingCopy.skills[EditedBlock()]; }

void CSliderDlg::OnOpen() {
    m_workingCopy = m_bot;
    m_applyToAll->setVisible(m_settings.ApplyAll && LevelIsChosen());
    m_levelList->setEnabled(LevelIsChosen());
    m_nLevel = EditedBlock();
    FillExtras();
    LoadLevel();
    Show();
}

void CSliderDlg::LoadLevel() {
    const SkillBlock& block = BlockOfSkillVariable();
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const SliderBinding& row = m_layout.rows[i];
        SetupSlider(*m_sliders[i], row.minimum, row.maximum, row.tickIntervals, FieldValue(block, *m_fields[i]),
                    row.lineSize, row.pageSize);
        // Not snapped: a stored value off the line size shows as it is.
        SliderToText(*m_sliders[i], m_texts[i], ScaleOfRow(i), row.form, false, m_settings.FineTune);
    }
}

void CSliderDlg::TakeIn() {
    for (std::size_t i = 0; i < m_edits.size(); ++i) m_texts[i] = m_edits[i]->text();
    m_nLevel = m_levelList->currentIndex();
    TakeInExtras();
}

void CSliderDlg::Show() {
    for (std::size_t i = 0; i < m_edits.size(); ++i) m_edits[i]->setText(m_texts[i]);
    m_levelList->setCurrentIndex(m_nLevel);
    ShowExtras();
}

std::optional<std::int32_t> CSliderDlg::ReadRow(std::size_t row, const QString& text) const {
    const DecimalForm form =
        m_layout.rows[row].form == EditForm::Digits ? DecimalForm::DigitsOnly : DecimalForm::WithPoint;
    return ReadScaledDecimal(ToLatin1(text), ScaleOfRow(row), m_fields[row]->maximum, form);
}

void CSliderDlg::SaveTexts(SkillBlock& block) {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // Every text was read before (RefuseUnreadable); one that is not
        // readable leaves its field as it is.
        if (const std::optional<std::int32_t> value = ReadRow(i, m_texts[i])) m_fields[i]->ref(block) = *value;
    }
}

bool CSliderDlg::RefuseUnreadable() {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        QLineEdit& edit = *m_edits[i];
        if (ReadRow(i, edit.text())) continue;
        const RecordField& field = *m_fields[i];
        m_prompter.Message(std::string(field.label) + ": 0 to " +
                           ScaledToText(field.maximum, static_cast<int>(field.scale)));
        edit.setFocus(Qt::OtherFocusReason);
        edit.selectAll();
        return true;
    }
    return false;
}

void CSliderDlg::OnSliderReleased(std::size_t row) {
    // Takes in all the boxes first: Show rewrites every box from m_texts, so text typed in another
    // row would otherwise be lost.
    TakeIn();
    const SliderBinding& binding = m_layout.rows[row];
    SliderToText(*m_sliders[row], m_texts[row], ScaleOfRow(row), binding.form, true, m_settings.FineTune);
    Show();
}

void CSliderDlg::OnLevelSwitch() { ShowLevel(m_levelList->currentIndex()); }

void CSliderDlg::ShowLevel(int index) {
    if (index < 0) return;  // an emptied list names no level
    if (RefuseUnreadable()) {
        m_levelList->setCurrentIndex(m_nLevel);  // the level shown stays
        return;
    }
    TakeIn();
    m_nLevel = index;
    SaveTexts(BlockOfSkillVariable());
    SaveExtras();
    SkillVariable() = SkillNumberOfBlock(m_nLevel);
    FillExtras();
    LoadLevel();
    Show();
}

void CSliderDlg::OnApplyToAll() {
    if (RefuseUnreadable()) return;
    if (!m_prompter.AskYesNo("Apply these settings to all skill levels?", "Apply to all?")) {
        m_prompter.Message("Settings NOT applied to all");
        return;
    }
    TakeIn();
    ApplyExtrasToAll();
    for (SkillBlock& block : m_workingCopy.skills) SaveTexts(block);
    m_prompter.Message("These settings have been applied to all skill levels");
}

void CSliderDlg::accept() {
    if (RefuseUnreadable()) return;  // the dialog stays open
    TakeIn();
    SaveExtras();
    SaveTexts(BlockOfSkillVariable());
    m_bot = m_workingCopy;
    OpeningDialog::accept();
}

void CSliderDlg::OnSliderMoved(std::size_t row) {
    if (m_rowTyping == row) return;  // the slider follows the box, not the other way
    QString text;
    SliderToText(*m_sliders[row], text, ScaleOfRow(row), m_layout.rows[row].form, false, m_settings.FineTune);
    m_edits[row]->setText(text);
}

void CSliderDlg::OnTextTyped(std::size_t row) {
    const std::optional<std::int32_t> value = ReadRow(row, m_edits[row]->text());
    if (!value) return;  // the slider stays until the box holds a value it may store
    m_rowTyping = row;
    m_sliders[row]->setValue(static_cast<int>(*value));  // clamped into the slider's range
    m_rowTyping = kNoRow;
}

void CSliderDlg::RunSubDialog(CSliderDlg& sub, const char* changedText, const char* notChangedText) {
    // The sub-dialog edits this dialog's working copy (the sub-dialogs are
    // made on it): its OK reaches the bot with this dialog's OK, and this
    // dialog's Cancel drops it. The boxes here keep what they show.
    const bool confirmed = m_runner.Run(sub) == QDialog::Accepted;
    if (LevelIsChosen()) SkillVariable() = SkillNumberOfBlock(m_nLevel);
    if (confirmed && sub.LevelIndex() != m_nLevel) ShowLevel(sub.LevelIndex());
    if (m_settings.OkCancel) m_prompter.Message(confirmed ? changedText : notChangedText);
}

}  // namespace zelk
