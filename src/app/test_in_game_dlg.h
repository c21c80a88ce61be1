// Tools > Test in Game...: the bot tried in the game's own dedicated server
// (the same trial as zelk-cli try), in the background: the window stays
// responsive, a progress bar follows the skills tried, and Cancel really
// ends the server. The report is shown in the dialog when the game is done.
#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <thread>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "qt/modal_runner.h"
#include "trial/run_trial.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zelk {

class CTestInGameDlg : public OpeningDialog {
    Q_OBJECT
public:
    static constexpr int kIdStatus = 1301;
    static constexpr int kIdProgress = 1302;
    static constexpr int kIdReport = 1303;

    // The trial's server, skills and map come from options (the game's own
    // server at skills 1, 4, 5 unless told otherwise).
    CTestInGameDlg(const BotRecord& bot, const AppSettings& settings, TrialOptions options = {},
                   QWidget* parent = nullptr);
    ~CTestInGameDlg() override;

    // Starts the trial on a copy of the bot as it is now.
    void OnOpen() override;

    bool Running() const { return m_worker.joinable() && !m_finished; }

    // Cancel while the game runs ends the server; the dialog closes once it
    // has ended. Afterwards the button closes the dialog.
    void reject() override;

signals:
    void TrialFinished();

private:
    void ShowProgress(const TrialProgress& progress);
    void ShowReport(const TrialReport& report);
    void JoinWorker();

    const BotRecord& m_bot;
    const AppSettings& m_settings;
    TrialOptions m_options;
    QLabel* m_status;
    QProgressBar* m_progress;
    QPlainTextEdit* m_report;
    QPushButton* m_cancel;
    std::thread m_worker;
    std::atomic<bool> m_cancelRequested{false};
    bool m_finished = false;
    bool m_closeWhenDone = false;
};

}  // namespace zelk
