// The chat convos editor: one button per chat situation, each opening the
// chat responses editor on that situation's ten lines at the current weight
// skill level. It edits a working copy of the whole bot and writes it back
// on OK.
#pragma once

#include <string_view>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "core/chat_types.h"
#include "editors/chat/chat_responses_dlg.h"
#include "platform/prompter.h"
#include "qt/modal_runner.h"

class QComboBox;
class QPushButton;

namespace zelk {

using ChatLines = char[kChatResponses][kChatLineSize];  // the ten lines of one situation

class CChatConvosDlg : public OpeningDialog {
    Q_OBJECT

public:
    static constexpr int kIdSkillLabel = 65535;
    static constexpr int kIdApplyToAll = 1031;
    // The group boxes of the situation buttons.
    static constexpr int kIdLevelGroup = 1266;
    static constexpr int kIdHitGroup = 1267;
    static constexpr int kIdDeathGroup = 1143;
    static constexpr int kIdKillGroup = 1151;
    static constexpr int kIdRandomGroup = 1139;

    // The button of a chat situation: 1240 to 1265 for Game Enter to Kill
    // Praise, then 1268 and 1269 for the two random situations.
    static constexpr int ButtonIdOfChatType(int number) { return number < 26 ? 1240 + number : 1268 + (number - 26); }

    CChatConvosDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                   QWidget* parent = nullptr);

    void OnOpen() override;
    void accept() override;

    // Runs the responses editor on one situation's lines; after OK they take
    // its ten texts, each cut to what a line holds.
    void EditChatResponses(std::string_view displayName, ChatLines& lines);

private:
    void OnSkillPicked(int index);
    void OnSituationButton(const ChatType& type);
    void OnApplyToAll();
    SkillBlock& BlockOfWeightSkill();
    void ShowMembers();
    void ShowLineCounts();

    BotRecord& m_bot;
    AppSettings& m_settings;
    ModalRunner& m_runner;
    Prompter& m_prompter;

    int m_nSkill = -1;          // index of the skill list
    BotRecord m_workingCopy{};  // the bot being edited, taken at each opening
    CChatResponsesDlg m_dlgResponses;

    QComboBox* m_skillList = nullptr;
    QPushButton* m_applyToAll = nullptr;
};

}  // namespace zelk
