// General Settings: the seven switches of the settings, as check boxes.
#pragma once

#include <QCheckBox>

#include "core/app_settings.h"
#include "qt/modal_runner.h"

namespace zelk {

class CGeneralSettingsDlg : public OpeningDialog {
    Q_OBJECT
public:
    static constexpr int kIdFineTune = 1000;
    static constexpr int kIdApplyAll = 1024;
    static constexpr int kIdBothTabs = 1233;
    static constexpr int kIdTabSkill = 1022;
    static constexpr int kIdOkCancel = 1195;
    static constexpr int kIdBuildFold = 1232;
    static constexpr int kIdUseBotFold = 1234;
    // The group boxes.
    static constexpr int kIdAdvancedGroup = 1193;
    static constexpr int kIdSliderGroup = 1192;
    static constexpr int kIdVerificationGroup = 1191;
    static constexpr int kIdGenerationGroup = 1231;

    explicit CGeneralSettingsDlg(AppSettings& settings, QWidget* parent = nullptr);
    void OnOpen() override;

    // One value per check box, in the order of the boxes' ids above.
    bool m_bFineTune = false;
    bool m_bApplyAll = false;
    bool m_bBothTabs = false;
    bool m_bTabSkill = false;
    bool m_bOkCancel = false;
    bool m_bBuildFold = false;
    bool m_bUseBotFold = false;

private:
    struct Box {
        int id;
        bool CGeneralSettingsDlg::*value;
        bool AppSettings::*flag;
        QCheckBox* box;
    };

    void TakeInBoxes();
    void ShowBoxes();
    void OnTabSkillClicked();
    void OnBothTabsClicked();
    void OnOk();

    AppSettings& m_settings;
    Box m_boxes[7];
};

}  // namespace zelk
