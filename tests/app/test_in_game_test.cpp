// Tools > Test in Game...: the trial runs in the background while the
// dialog keeps working, shows the report when the game is done, and Cancel
// really ends the server.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/app_fixture.h"
#include "app/test_in_game_dlg.h"
#include "qt/dialog_parts.h"
#include "support/trial_support.h"

namespace zelk {
namespace {

using test::FakeServer;

constexpr int kWaitMs = 15000;

TrialOptions FakeOptions() {
    TrialOptions options;
    options.server = FakeServer::Program();
    options.timeLimitSeconds = 10;
    options.settleMilliseconds = 200;
    return options;
}

struct Dialog {
    std::unique_ptr<BotRecord> bot = test::ExampleBot();
    AppSettings settings = test::DefaultSettings();
    CTestInGameDlg dialog{*bot, settings, FakeOptions()};

    QString Report() { return FindById<QPlainTextEdit>(dialog, CTestInGameDlg::kIdReport)->toPlainText(); }
    QString Status() { return FindById<QLabel>(dialog, CTestInGameDlg::kIdStatus)->text(); }
    QPushButton* Button() { return FindById<QPushButton>(dialog, kIdCancel); }
};

TEST(TestInGameDlg, ShowsTheReportWhenTheGameIsDone) {
    const FakeServer fake("replay", test::FixturePath("ravager_passed.log"));
    Dialog shown;
    QSignalSpy finished(&shown.dialog, &CTestInGameDlg::TrialFinished);
    shown.dialog.OnOpen();
    EXPECT_TRUE(shown.dialog.Running());
    EXPECT_EQ(shown.Button()->text(), "&Cancel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
    EXPECT_FALSE(shown.dialog.Running());
    EXPECT_EQ(shown.Status(), "The bot passed in the game at skills 1, 4, 5.");
    EXPECT_TRUE(shown.Report().contains("Skill 5: passed"));
    EXPECT_TRUE(shown.Report().contains("item weights file bots/cptravager_i.c: loaded"));
    const auto* progress = FindById<QProgressBar>(shown.dialog, CTestInGameDlg::kIdProgress);
    EXPECT_EQ(progress->value(), progress->maximum());
    EXPECT_EQ(shown.Button()->text(), "&Close");
    test::ExpectNothingLeft(fake);
}

TEST(TestInGameDlg, AFailureIsNamedInTheUsersWords) {
    const FakeServer fake("replay", test::FixturePath("broken_items.log"));
    Dialog shown;
    QSignalSpy finished(&shown.dialog, &CTestInGameDlg::TrialFinished);
    shown.dialog.OnOpen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
    EXPECT_TRUE(shown.Status().startsWith(
        "The bot failed in the game: The game could not load the item weights file bots/cptravager_i.c"))
        << shown.Status().toStdString();
    EXPECT_TRUE(shown.Report().contains("Skill 1: FAILED"));
}

TEST(TestInGameDlg, CancelEndsTheServerAndThenClosesTheDialog) {
    const FakeServer fake("hang");
    Dialog shown;
    QSignalSpy finished(&shown.dialog, &CTestInGameDlg::TrialFinished);
    shown.dialog.OnOpen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.Processes().size() == 2; }, kWaitMs));
    shown.Button()->click();
    EXPECT_FALSE(shown.Button()->isEnabled());  // until the server has ended
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
    EXPECT_EQ(shown.dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(shown.Report().contains("the test was cancelled; the game server was ended"));
    test::ExpectNothingLeft(fake);
}

using TestInGameMenu = test::MainWindowTest;

TEST_F(TestInGameMenu, ToolsTestInGameOpensTheTrialDialog) {
    Start();
    runner.scripts.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Test in Game");
        test::PressCancel(dialog);
    });
    Trigger(CMainDlg::kCmdTestInGame);
    EXPECT_EQ(runner.ranClasses, std::vector<std::string>{"zelk::CTestInGameDlg"});
}

}  // namespace
}  // namespace zelk
