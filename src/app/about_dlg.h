// About Zelk: icon, name, version and credit, and how to reach the makers.
#pragma once

#include <QDialog>

#include "platform/prompter.h"

namespace zelk {

// The credit line the main window and the About dialog show.
inline constexpr const char kCreditLine[] = "by the Zelk team";

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdContact = 1005;

    explicit CAboutDlg(Prompter& prompter, QWidget* parent = nullptr);

private:
    void OnContact();

    Prompter& m_prompter;
};

}  // namespace zelk
