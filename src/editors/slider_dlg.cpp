#include "editors/slider_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "core/number_text.h"
#include "editors/slider_control.h"
#include "editors/slider_helpers.h"
#include "qt/latin1.h"

namespace zelk {

CSliderDlg::CSliderDlg(const SliderDialogLayout& layout, BotRecord& bot, AppSettings& settings,
                       ModalRunner& runner, Prompter& prompter, QWidget* parent)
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

void CSliderDlg::SaveTexts(SkillBlock& block) {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const std::string text(TrimBlanks(ToLatin1(m_texts[i])));
        m_fields[i]->ref(block) = TextToScaled(text.c_str(), ScaleOfRow(i));
    }
}

bool CSliderDlg::RefuseNonNumber() {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        QLineEdit& edit = *m_edits[i];
        if (IsPlainNumber(TrimBlanks(ToLatin1(edit.text())))) continue;
        const std::string_view label = m_layout.rows[i].Label();
        m_prompter.Message(ToLatin1(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())) +
                                    QStringLiteral(": \"") + edit.text() +
                                    QStringLiteral("\" is not a number")));
        edit.setFocus(Qt::OtherFocusReason);
        edit.selectAll();
        return true;
    }
    return false;
}

void CSliderDlg::OnSliderReleased(std::size_t row) {
    TakeIn();
    const SliderBinding& binding = m_layout.rows[row];
    SliderToText(*m_sliders[row], m_texts[row], ScaleOfRow(row), binding.form, true, m_settings.FineTune);
    Show();
}

void CSliderDlg::OnLevelSwitch() {
    if (RefuseNonNumber()) {
        m_levelList->setCurrentIndex(m_nLevel);  // the level shown stays
        return;
    }
    TakeIn();
    if (m_nLevel < 0) return;  // an emptied list names no level
    SaveTexts(BlockOfSkillVariable());
    SaveExtras();
    SkillVariable() = SkillNumberOfBlock(m_nLevel);
    FillExtras();
    LoadLevel();
    Show();
}

void CSliderDlg::OnApplyToAll() {
    if (RefuseNonNumber()) return;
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
    if (RefuseNonNumber()) return;  // the dialog stays open
    TakeIn();
    SaveExtras();
    SaveTexts(BlockOfSkillVariable());
    m_bot = m_workingCopy;
    OpeningDialog::accept();
}

void CSliderDlg::RunSubDialog(CSliderDlg& sub, const char* changedText, const char* notChangedText) {
    bool confirmed = m_runner.Run(sub) == QDialog::Accepted;
    if (LevelIsChosen()) SkillVariable() = SkillNumberOfBlock(m_nLevel);
    if (confirmed) {
        for (int level = 0; level < kSkillLevels; ++level) {
            SkillBlock& mine = m_workingCopy.skills[level];
            const SkillBlock& theirs = sub.WorkingCopy().skills[level];
            for (const RecordField* field : sub.m_fields) field->ref(mine) = FieldValue(theirs, *field);
        }
        m_nLevel = sub.LevelIndex();
        Show();  // drops what was typed here since the texts were last taken in
        OnLevelSwitch();
    }
    if (m_settings.OkCancel) m_prompter.Message(confirmed ? changedText : notChangedText);
}

}  // namespace zelk
