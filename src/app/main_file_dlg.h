// Main File Location: the name of the bot's main (characteristic) file.
#pragma once

#include <QLineEdit>

#include "core/bot_record.h"
#include "qt/modal_runner.h"

namespace zelk {

class CMainFileDlg : public OpeningDialog {
    Q_OBJECT
public:
    static constexpr int kIdMainFile = 1238;

    CMainFileDlg(BotRecord& bot, QWidget* parent = nullptr);
    void OnOpen() override;

    QString m_strMainFile;

private:
    void OnOk();

    BotRecord& m_bot;
    QLineEdit* m_editMainFile;
};

}  // namespace zelk
