// File Locations: per skill level, the paths of the weapon-weight, chat and
// item-weight files, relative to the folder the bot's files are made in.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"
#include "qt/modal_runner.h"

namespace zelk {

class CFileLocationsDlg : public OpeningDialog {
    Q_OBJECT
public:
    static constexpr int kIdLevelLabel = 1001;
    static constexpr int kIdGroup = 1046;
    static constexpr int kIdWeaponFileLabel = 1104;
    static constexpr int kIdWeaponFile = 1105;
    static constexpr int kIdChatFileLabel = 1125;
    static constexpr int kIdChatFile = 1168;
    static constexpr int kIdItemFileLabel = 1187;
    static constexpr int kIdItemFile = 1188;
    static constexpr int kIdApplyToAll = 1190;

    CFileLocationsDlg(BotRecord& bot, AppSettings& settings, Prompter& prompter, QWidget* parent = nullptr);
    void OnOpen() override;

    QString m_strChatFile;
    QString m_strItemFile;
    QString m_strWeaponFile;
    int m_nSkill = -1;

private:
    void FillTexts();  // the texts of the level CurrentWeightSkill names
    void StoreTexts(SkillBlock& block) const;
    void TakeInControls();
    void ShowValues();
    void OnLevelSwitch(int index);
    void OnApplyToAll();
    void OnOk();
    SkillBlock& CurrentBlock();

    BotRecord& m_bot;
    AppSettings& m_settings;
    Prompter& m_prompter;
    std::unique_ptr<BotRecord> m_work;  // the working copy, taken at each opening

    QComboBox* m_listLevel;
    QLineEdit* m_editWeaponFile;
    QLineEdit* m_editChatFile;
    QLineEdit* m_editItemFile;
    QPushButton* m_buttonApplyToAll;
};

}  // namespace zelk
