#include "editors/chat_settings_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

#include "core/text.h"
#include "editors/game_bound_hints.h"
#include "qt/control_id.h"
#include "qt/field_limits.h"
#include "qt/latin1.h"

namespace zelk {
namespace {

constexpr SliderBinding kRows[] = {
    // left column
    {1155, 1156, FieldId::chat_cpm, 0, 4000, 10, 50, 500, EditForm::Digits},
    Thousandths(1157, 1158, FieldId::chat_misc),
    Thousandths(1159, 1160, FieldId::chat_enterexitgame),
    Thousandths(1131, 1132, FieldId::chat_death),
    Thousandths(1136, 1137, FieldId::chat_hittalking),
    Thousandths(1141, 1142, FieldId::chat_hitnokill),
    Thousandths(1152, 1153, FieldId::chat_reply),
    // right column
    Thousandths(1161, 1162, FieldId::chat_insult),
    Thousandths(1163, 1164, FieldId::chat_startendlevel),
    Thousandths(1165, 1166, FieldId::chat_kill),
    Thousandths(1128, 1130, FieldId::chat_enemysuicide),
    Thousandths(1133, 1135, FieldId::chat_hitnodeath),
    Thousandths(1138, 1140, FieldId::chat_random),
};

// One group that starts at row 0 and spans all 13 entries of kRows, the first 7 of them in the
// left column; adding a row to the table changes these numbers.
constexpr SliderGroup kGroups[] = {{"Chat Settings", 0, 13, 7}};

constexpr SliderDialogLayout kLayout{"Chat Settings", kRows, kGroups, CChatSettingsDlg::kIdApplyToAll,
                                     LevelKind::Characteristic};

}  // namespace

CChatSettingsDlg::CChatSettingsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                                   QWidget* parent)
    : CSliderDlg(kLayout, bot, settings, runner, prompter, parent) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Chat &name:"), this);
    label->setObjectName(IdName(kIdChatNameLabel));
    m_chatNameBox = new QLineEdit(this);
    m_chatNameBox->setObjectName(IdName(kIdChatName));
    LimitToField(*m_chatNameBox, kFileFieldSize);  // what chat_name holds
    m_chatNameBox->setMinimumWidth(m_chatNameBox->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('m'))));
    label->setBuddy(m_chatNameBox);
    row->addWidget(label);
    row->addWidget(m_chatNameBox);
    row->addStretch(1);
    HeaderArea().addLayout(row);
    AddBoundHint(FooterArea(), *this, kIdBoundHint,
                 QStringLiteral("The game chats at least 1 character per minute (0 acts as 1)."));
}

void CChatSettingsDlg::FillExtras() {
    const BotRecord& bot = WorkingCopyRef();
    // CurrentWeightSkill is a skill number, which EditedBlockOfSkill turns into an index of
    // skills.
    const SkillBlock& block = bot.skills[EditedBlockOfSkill(Settings().CurrentWeightSkill)];
    if (block.chat.chat_name[0] != '\0') {
        m_strChatName = FromField(block.chat.chat_name);
        return;
    }
    // No chat name of its own: the cleaned bot name, with no skill digit.
    char cleaned[kNameSize + 1] = {};
    // The buffer has one zeroed byte more than is copied, so a name that fills all kNameSize bytes
    // still ends in a terminator.
    std::memcpy(cleaned, bot.name, kNameSize);
    CleanName(cleaned, 0);
    // From here on the derived name is treated like a typed one: SaveExtras stores it if the user
    // leaves it in the box.
    m_strChatName = QString::fromLatin1(cleaned);
}

void CChatSettingsDlg::TakeInExtras() { m_strChatName = m_chatNameBox->text(); }

void CChatSettingsDlg::ShowExtras() { m_chatNameBox->setText(m_strChatName); }

void CChatSettingsDlg::StoreChatName(SkillBlock& block) const { CopyToField(m_strChatName, block.chat.chat_name); }

void CChatSettingsDlg::SaveExtras() {
    BotRecord& bot = WorkingCopyRef();
    if (Settings().TabSkill) {
        StoreChatName(bot.skills[EditedBlockOfSkill(Settings().CurrentWeightSkill)]);
    } else {
        for (SkillBlock& block : bot.skills) StoreChatName(block);
    }
}

// Writes every level whatever TabSkill says, unlike SaveExtras.
void CChatSettingsDlg::ApplyExtrasToAll() {
    for (SkillBlock& block : WorkingCopyRef().skills) StoreChatName(block);
}

}  // namespace zelk
