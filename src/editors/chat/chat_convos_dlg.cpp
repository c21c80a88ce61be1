#include "editors/chat/chat_convos_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "editors/chat/line_count_badge.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/latin1.h"

namespace zelk {
namespace {

// The Death box fills all three rows, so its lengths have no closing 0 and a loop over them must
// also stop at this bound.
constexpr int kMaxRows = 3;

// A group box of situation buttons: the situations of its group, in their
// order, laid out in rows of the given lengths (0 ends the rows).
struct SituationBox {
    int id;
    const char* caption;
    ChatGroup group;
    int rowLengths[kMaxRows];
    int gridRow;
    int gridColumn;
};

// The row lengths of a box must add up to at least the number of situations in its group, since
// the constructor makes no button for the rest.
constexpr SituationBox kSituationBoxes[] = {
    {CChatConvosDlg::kIdLevelGroup, "Level Responses", ChatGroup::Level, {3, 3, 0}, 0, 0},
    {CChatConvosDlg::kIdHitGroup, "Hit Responses", ChatGroup::Hit, {3, 0, 0}, 0, 1},
    {CChatConvosDlg::kIdDeathGroup, "Death Responses", ChatGroup::Death, {4, 3, 4}, 1, 0},
    {CChatConvosDlg::kIdKillGroup, "Kill Responses", ChatGroup::Kill, {3, 3, 0}, 1, 1},
    {CChatConvosDlg::kIdRandomGroup, "Random Repsonses", ChatGroup::Random, {2, 0, 0}, 2, 0},
};

QString Latin1(std::string_view text) { return FromLatin1(text.data(), text.size()); }

// The chat situations of a group, in the order of the chat lines.
std::vector<const ChatType*> SituationsOf(ChatGroup group) {
    std::vector<const ChatType*> situations;
    for (const ChatType& type : ChatTypes()) {
        if (type.group == group) situations.push_back(&type);
    }
    return situations;
}

// Enter presses OK wherever the focus is.
QPushButton* NotAutoDefault(QPushButton* button) {
    // In a QDialog a focused auto-default button takes Enter in place of the default one.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CChatConvosDlg::CChatConvosDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                               QWidget* parent)
    : OpeningDialog(parent),
      m_bot(bot),
      m_settings(settings),
      m_runner(runner),
      m_prompter(prompter),
      m_dlgResponses(this) {
    setWindowTitle(QStringLiteral("Chat Convos"));

    auto* skillLabel = WithId(new QLabel(QStringLiteral("Current skill &level:"), this), kIdSkillLabel);
    m_skillList = MakeLevelList(this);
    skillLabel->setBuddy(m_skillList);
    connect(m_skillList, &QComboBox::activated, this, &CChatConvosDlg::OnSkillPicked);
    auto* skillRow = new QHBoxLayout;
    skillRow->addWidget(skillLabel);
    skillRow->addWidget(m_skillList);
    skillRow->addStretch(1);

    auto* boxes = new QGridLayout;
    for (const SituationBox& box : kSituationBoxes) {
        auto* group = WithId(new QGroupBox(QString::fromLatin1(box.caption), this), box.id);
        auto* buttons = new QGridLayout(group);
        const std::vector<const ChatType*> situations = SituationsOf(box.group);
        std::size_t next = 0;
        for (int row = 0; row < kMaxRows && box.rowLengths[row] > 0; ++row) {
            for (int column = 0; column < box.rowLengths[row] && next < situations.size(); ++column, ++next) {
                const ChatType& type = *situations[next];
                auto* button =
                    NotAutoDefault(MakeButton(ButtonIdOfChatType(type.number), Latin1(type.displayName), group));
                connect(button, &QPushButton::clicked, this, [this, &type] { OnSituationButton(type); });
                buttons->addWidget(button, row, column);
            }
        }
        boxes->addWidget(group, box.gridRow, box.gridColumn);
    }

    QPushButton* ok = NotAutoDefault(MakeOkButton(*this, QStringLiteral("&OK")));
    QPushButton* cancel = NotAutoDefault(MakeCancelButton(*this, QStringLiteral("&Cancel")));
    m_applyToAll = NotAutoDefault(MakeButton(kIdApplyToAll, QStringLiteral("&Apply to All"), this));
    connect(ok, &QPushButton::clicked, this, &CChatConvosDlg::accept);
    connect(m_applyToAll, &QPushButton::clicked, this, &CChatConvosDlg::OnApplyToAll);
    QLayout* buttonRow = OkCancelApplyRow(ok, cancel, m_applyToAll, OkCancelPlace::LeftOfApply);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(skillRow);
    layout->addLayout(boxes);
    layout->addLayout(buttonRow);
}

void CChatConvosDlg::OnOpen() {
    // A fresh copy at each opening drops the edits of an earlier run that was cancelled.
    m_workingCopy = m_bot;
    m_applyToAll->setVisible(m_settings.TabSkill && m_settings.ApplyAll);
    m_nSkill = WeightEditBlock(m_settings);
    m_skillList->setEnabled(m_settings.TabSkill);
    ShowMembers();
}

void CChatConvosDlg::ShowMembers() {
    m_skillList->setCurrentIndex(m_nSkill);
    ShowLineCounts();
}

// Each button tells how many of its lines are written at the level shown.
void CChatConvosDlg::ShowLineCounts() {
    for (const ChatType& type : ChatTypes()) {
        auto* button = findChild<QPushButton*>(IdName(ButtonIdOfChatType(type.number)));
        if (!button) continue;
        const int written = WrittenLines(BlockOfWeightSkill().chat.chat_lines[type.number]);
        button->setIcon(LineCountBadge(written));
        button->setToolTip(LineCountText(written));
        button->setAccessibleDescription(LineCountText(written));
    }
}

void CChatConvosDlg::OnSkillPicked(int index) {
    if (index < 0 || index >= kSkillLevels) return;
    m_nSkill = index;
    // Takes effect at once, without waiting for OK: BlockOfWeightSkill reads this setting at the
    // next button click.
    m_settings.CurrentWeightSkill = SkillNumberOfBlock(index);
    ShowMembers();
}

SkillBlock& CChatConvosDlg::BlockOfWeightSkill() { return m_workingCopy.skills[WeightEditBlock(m_settings)]; }

void CChatConvosDlg::EditChatResponses(std::string_view displayName, ChatLines& lines) {
    CChatResponsesDlg::Responses responses;
    for (int response = 0; response < kChatResponses; ++response) {
        responses[response] = FromField(lines[response]);
    }
    // Title and texts must be set before Run, as the dialog's OnOpen fills its boxes from them.
    // The title also selects the placeholders by exact comparison, so it has to be the situation's
    // display name unchanged.
    m_dlgResponses.SetTitle(Latin1(displayName));
    m_dlgResponses.SetResponses(responses);

    if (m_runner.Run(m_dlgResponses) == QDialog::Accepted) {
        if (m_settings.OkCancel) m_prompter.Message("Chat responses changed");
        const CChatResponsesDlg::Responses& edited = m_dlgResponses.GetResponses();
        for (int response = 0; response < kChatResponses; ++response) {
            CopyToField(edited[response], lines[response]);  // at most 79 characters
        }
    } else if (m_settings.OkCancel) {
        m_prompter.Message("Chat responses NOT changed");
    }
}

void CChatConvosDlg::OnSituationButton(const ChatType& type) {
    EditChatResponses(type.displayName, BlockOfWeightSkill().chat.chat_lines[type.number]);
    ShowLineCounts();
}

void CChatConvosDlg::OnApplyToAll() {
    if (!m_prompter.AskYesNo("Apply these settings to all skill levels?", "Apply to all?")) {
        m_prompter.Message("Settings NOT applied to all");
        return;
    }
    // Every level's lines in turn, each editor confirmed or cancelled by
    // itself; the level shown does not change.
    const int rememberedSkill = m_settings.CurrentWeightSkill;
    for (int block = 0; block < kSkillLevels; ++block) {
        m_settings.CurrentWeightSkill = SkillNumberOfBlock(block);
        for (const ChatType& type : ChatTypes()) OnSituationButton(type);
    }
    m_settings.CurrentWeightSkill = rememberedSkill;
    ShowLineCounts();
    m_prompter.Message("These settings have been applied to all skill levels");
}

void CChatConvosDlg::accept() {
    // Replaces the whole record, not just the chat lines, so a change made to m_bot since OnOpen
    // is overwritten.
    m_bot = m_workingCopy;
    OpeningDialog::accept();
}

}  // namespace zelk
