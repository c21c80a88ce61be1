// Chat Settings: the bot's typing speed and its chances of chatting in twelve
// kinds of situation, one skill level at a time, and the name of its chat set.
//
// The chat name box shows the chat name of the chat files' level
// (CurrentWeightSkill), not of the level the sliders show, and what is typed
// there is stored where the game's files look for it: with one chat file for
// all levels (TabSkill off) into all three levels, so that every level's
// characteristic section names the one chat set that the file holds; with a
// chat file per level into that level only.
#pragma once

#include <QString>

#include "editors/slider_dlg.h"

class QLineEdit;

namespace zelk {

class CChatSettingsDlg : public CSliderDlg {
    Q_OBJECT

public:
    static constexpr int kIdApplyToAll = 1030;
    static constexpr int kIdChatNameLabel = 1126;
    static constexpr int kIdChatName = 1127;
    static constexpr int kIdBoundHint = 1901;  // what the game does with a rate below its bound

    CChatSettingsDlg(BotRecord& bot, AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                     QWidget* parent = nullptr);

protected:
    void FillExtras() override;
    void TakeInExtras() override;
    void ShowExtras() override;
    void SaveExtras() override;
    void ApplyExtrasToAll() override;

private:
    void StoreChatName(SkillBlock& block) const;

    QString m_strChatName;
    QLineEdit* m_chatNameBox = nullptr;
};

}  // namespace zelk
