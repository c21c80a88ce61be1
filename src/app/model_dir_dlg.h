// Model Directory: the base folder below which the game's bot files are made
// (BaseDir) and the bot's own folder below it (BotFold).
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"
#include "qt/field_limits.h"
#include "qt/modal_runner.h"

namespace zelk {

class CModelDirDlg : public OpeningDialog {
    Q_OBJECT
public:
    static constexpr int kIdBaseFolder = 1001;
    static constexpr int kIdBotFolder = 1235;
    static constexpr int kIdBotFolderLabel = 1296;
    static constexpr int kIdBrowse = 1239;

    CModelDirDlg(const BotRecord& bot, AppSettings& settings, Prompter& prompter, QWidget* parent = nullptr);
    void OnOpen() override;

    // After OK: the base folder as stored, and the bot folder text.
    QString m_strBaseFolder;
    QString m_strBotFolder;

private:
    void ShowValues();
    void OnBrowse();
    void OnOk();

    const BotRecord& m_bot;
    AppSettings& m_settings;
    Prompter& m_prompter;
    QLineEdit* m_editBaseFolder;
    QLineEdit* m_editBotFolder;
    QLabel* m_labelBotFolder;
    PathFieldValidator* m_baseLimit;
};

}  // namespace zelk
