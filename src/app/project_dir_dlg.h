// The project-folder dialog: the folder the .zlk file dialogs open in.
#pragma once

#include <QLineEdit>

#include "core/app_settings.h"
#include "platform/prompter.h"
#include "qt/field_limits.h"
#include "qt/modal_runner.h"

namespace zelk {

class CProjectDirDlg : public OpeningDialog {
    Q_OBJECT
public:
    static constexpr int kIdFolder = 1000;
    static constexpr int kIdBrowse = 1285;

    CProjectDirDlg(AppSettings& settings, Prompter& prompter, QWidget* parent = nullptr);
    void OnOpen() override;

    QString m_strFolder;  // after OK: the folder text as confirmed

private:
    void OnBrowse();
    void OnOk();

    AppSettings& m_settings;
    Prompter& m_prompter;
    QLineEdit* m_editFolder;
    PathFieldValidator* m_limit;
};

}  // namespace zelk
