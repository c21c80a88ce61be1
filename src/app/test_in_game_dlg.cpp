#include "app/test_in_game_dlg.h"

#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/latin1.h"

namespace zelk {
namespace {

QString ReportText(const TrialReport& report) {
    QString text;
    for (const std::string& line : ReportLines(report)) text += FromLatin1(line) + "\n";
    return text;
}

}  // namespace

CTestInGameDlg::CTestInGameDlg(const BotRecord& bot, const AppSettings& settings, TrialOptions options, QWidget* parent)
    : OpeningDialog(parent),
      m_bot(bot),
      m_settings(settings),
      m_options(std::move(options)),
      m_status(WithId(new QLabel(this), kIdStatus)),
      m_progress(WithId(new QProgressBar(this), kIdProgress)),
      m_report(WithId(new QPlainTextEdit(this), kIdReport)),
      m_cancel(MakeButton(kIdCancel, "&Cancel", this)) {
    SetUpDialogWindow(*this, "Test in Game");
    m_status->setWordWrap(true);
    m_progress->setAccessibleName("Progress");
    m_report->setReadOnly(true);
    m_report->setAccessibleName("Report");
    m_report->setMinimumSize(560, 320);
    connect(m_cancel, &QPushButton::clicked, this, &CTestInGameDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(m_report, 1);
    layout->addLayout(CentredRow({m_cancel}));
}

CTestInGameDlg::~CTestInGameDlg() {
    m_cancelRequested = true;
    JoinWorker();
}

void CTestInGameDlg::OnOpen() {
    m_cancelRequested = true;
    JoinWorker();  // a trial of an earlier opening
    m_cancelRequested = false;
    m_finished = false;
    m_closeWhenDone = false;
    m_report->clear();
    m_status->setText("Starting the game server...");
    m_progress->setRange(0, static_cast<int>(m_options.skills.size()));
    m_progress->setValue(0);
    m_cancel->setText("&Cancel");

    auto bot = std::make_shared<const BotRecord>(m_bot);
    TrialOptions options = m_options;
    options.cancelled = [this] { return m_cancelRequested.load(); };
    // The worker reaches the dialog only through queued calls, which Qt drops
    // once the dialog is gone; the destructor waits for the worker anyway.
    options.progress = [this](const TrialProgress& progress) {
        QMetaObject::invokeMethod(
            this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
    };
    const AppSettings settings = m_settings;
    m_worker = std::thread([this, bot, settings, options] {
        TrialReport report = RunTrial(*bot, settings, options);
        QMetaObject::invokeMethod(
            this, [this, report = std::move(report)] { ShowReport(report); }, Qt::QueuedConnection);
    });
}

void CTestInGameDlg::reject() {
    if (!Running()) {
        QDialog::reject();
        return;
    }
    m_cancelRequested = true;
    m_closeWhenDone = true;
    m_cancel->setEnabled(false);
    m_status->setText("Ending the game server...");
}

void CTestInGameDlg::ShowProgress(const TrialProgress& progress) {
    if (m_finished) return;
    m_status->setText(FromLatin1(progress.text));
    m_progress->setValue(progress.done);
}

void CTestInGameDlg::ShowReport(const TrialReport& report) {
    JoinWorker();
    m_finished = true;
    m_progress->setValue(m_progress->maximum());
    m_status->setText(FromLatin1(ReportSummary(report)));
    m_report->setPlainText(ReportText(report));
    m_cancel->setText("&Close");
    m_cancel->setEnabled(true);
    emit TrialFinished();
    if (m_closeWhenDone) QDialog::reject();
}

void CTestInGameDlg::JoinWorker() {
    if (m_worker.joinable()) m_worker.join();
}

}  // namespace zelk
