// Model Name: the player model and skin that the bot entry file names.
#pragma once

#include <QLineEdit>

#include "core/bot_record.h"
#include "qt/modal_runner.h"

namespace zelk {

class CModelNameDlg : public OpeningDialog {
    Q_OBJECT
public:
    static constexpr int kIdModel = 1281;
    static constexpr int kIdSkin = 1282;

    CModelNameDlg(BotRecord& bot, QWidget* parent = nullptr);
    void OnOpen() override;

    QString m_strModel;
    QString m_strSkin;

private:
    void OnOk();

    BotRecord& m_bot;
    QLineEdit* m_editModel;
    QLineEdit* m_editSkin;
};

}  // namespace zelk
