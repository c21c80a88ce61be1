// The slider editor: one skill level of the bot at a time, each value a
// slider with an edit box beside it. The edit box's text, not the slider, is
// what the dialog stores. Every editor of characteristics and weights is this
// dialog with its own table of rows (slider_binding.h) and what it adds.
//
// The procedures, written once for all of them:
//   Open            working copy of the whole bot; the level of the dialog's
//                   skill variable; sliders and texts from that level.
//   Slider released the texts are taken in, the released slider snaps to its
//                   line size (unless FineTune) and its text follows.
//   Level switch    the texts are saved into the level shown until now, the
//                   skill variable follows the list, the new level is shown.
//   Apply to All    after a Yes, the texts go into all three levels of the
//                   working copy.
//   OK              the texts are saved into the level shown, the working copy
//                   replaces the bot.
//   Cancel          nothing reaches the bot; the skill variable keeps the
//                   level last shown.
// Level switch, Apply to All and OK store nothing while a box holds text
// that its field cannot store (not a number, below zero, beyond the field's
// maximum): they name the field and its range and hand the box back instead.
// A slider and its box always agree: whatever moves the slider (mouse,
// keyboard, wheel, a screen reader) writes its position into the box, and
// typing a value into the box moves the slider (to the nearer end of its
// range for a value beyond it).
// Cancel (and Escape) drop everything done since the dialog opened, the OKs
// of its sub-dialogs included.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "core/skill_fields.h"
#include "editors/slider_binding.h"
#include "platform/prompter.h"
#include "qt/dialog_parts.h"
#include "qt/modal_runner.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace zelk {

class SliderControl;

class CSliderDlg : public OpeningDialog {
    Q_OBJECT

public:
    CSliderDlg(const SliderDialogLayout& layout, BotRecord& bot, AppSettings& settings, ModalRunner& runner,
               Prompter& prompter, QWidget* parent = nullptr);

    void OnOpen() override;
    void accept() override;  // the OK procedure, then the dialog closes

    std::span<const SliderBinding> Rows() const { return m_layout.rows; }
    // The bot as this dialog holds it, and the level list's index (0, 1, 2),
    // as they were when it last took its controls in.
    const BotRecord& WorkingCopy() const { return m_workingCopy; }
    int LevelIndex() const { return m_nLevel; }

protected:
    // What a dialog adds to the procedures (the chat name):
    virtual void FillExtras() {}        // at Open and after a level switch changed the level
    virtual void TakeInExtras() {}      // controls -> members
    virtual void ShowExtras() {}        // members -> controls
    virtual void SaveExtras() {}        // at a level switch and at OK
    virtual void ApplyExtrasToAll() {}  // Apply to All, before the rows

    // Where a dialog adds controls: above the groups, below them, or at the
    // foot of one column (0 left, 1 right) of a group.
    QBoxLayout& HeaderArea() { return *m_header; }
    QBoxLayout& FooterArea() { return *m_footer; }
    void AddToColumn(int group, int column, QWidget* widget);

    // A sub-dialog's button: runs it; however it ends the skill variable is
    // set back to this dialog's level; after OK, when it ended on another
    // level, this dialog switches to that level as a level switch does (the
    // texts shown here are saved into the level shown until now). The boxes
    // keep what they show. With OkCancel a message tells how it ended. A
    // sub-dialog is made on this dialog's working copy (WorkingCopyRef()),
    // so its OK reaches the bot only with this dialog's OK.
    void RunSubDialog(CSliderDlg& sub, const char* changedText, const char* notChangedText);

    BotRecord& WorkingCopyRef() { return m_workingCopy; }
    AppSettings& Settings() { return m_settings; }
    std::int32_t& SkillVariable();
    Prompter& Prompts() { return m_prompter; }

private:
    void BuildControls();
    void OnSliderReleased(std::size_t row);
    void OnLevelSwitch();
    void ShowLevel(int index);            // the level switch to the list's index `index`
    void OnSliderMoved(std::size_t row);  // by mouse, keyboard, wheel or a screen reader
    void OnTextTyped(std::size_t row);
    void OnApplyToAll();

    void TakeIn();
    void Show();
    void LoadLevel();  // sliders and texts from the level of the skill variable
    // A row's text as the value its field stores; nothing for text that is
    // no number the field may hold (a sign, "1e3", "0,6", beyond its maximum,
    // a point in a digits-only box).
    std::optional<std::int32_t> ReadRow(std::size_t row, const QString& text) const;
    void SaveTexts(SkillBlock& block);  // every text through ReadRow into its field
    // A box whose text cannot be stored: a message naming its field and the
    // range it takes ("Railgun: 0 to 9999"), the box focused with its text
    // selected, and true, so that nothing is stored.
    bool RefuseUnreadable();
    // False for weights kept once for all levels (TabSkill clear): the list
    // is disabled and skill 1's block is edited whatever the skill variable.
    bool LevelIsChosen() const;
    int EditedBlock() const;  // the block shown and stored
    SkillBlock& BlockOfSkillVariable();
    int ScaleOfRow(std::size_t row) const;  // the field holds value x scale

    const SliderDialogLayout m_layout;
    BotRecord& m_bot;
    AppSettings& m_settings;
    ModalRunner& m_runner;
    Prompter& m_prompter;

    BotRecord m_workingCopy{};
    std::vector<const RecordField*> m_fields;  // one per row
    std::vector<QString> m_texts;              // one per row, as last taken in
    int m_nLevel = -1;                         // no selection until the first opening
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    std::size_t m_rowTyping = kNoRow;  // the row whose slider is following its box

    QComboBox* m_levelList = nullptr;
    QPushButton* m_applyToAll = nullptr;
    std::vector<SliderControl*> m_sliders;
    std::vector<QLineEdit*> m_edits;
    QBoxLayout* m_header = nullptr;
    QBoxLayout* m_footer = nullptr;
    struct GroupGrid {
        QGridLayout* grid;
        int nextRow[2];
    };
    std::vector<GroupGrid> m_groups;
};

}  // namespace zelk
