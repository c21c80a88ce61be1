// File > Recent Bots and the window sizes kept between runs in the state
// file beside zelk.ini.
#include <QMenu>
#include <QSettings>
#include <filesystem>

#include "app/model_name_dlg.h"
#include "app/recent_files.h"
#include "app/window_state.h"
#include "app_fixture.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "core/project_file.h"
#include "editors/chat/chat_responses_dlg.h"
#include "qt/latin1.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;

class RecentBotsTest : public MainWindowTest {
protected:
    QMenu* Recent() { return window->findChild<QMenu*>(IdName(Main::kMenuRecentBots)); }
    QStringList Entries() {
        QStringList texts;
        for (QAction* action : Recent()->actions()) texts << action->text();
        return texts;
    }
    QAction* Entry(int index) { return Recent()->actions().at(index); }
    std::string StateFile() const { return StartFolderFile(start.str(), kStateFileName); }
};

TEST_F(RecentBotsTest, FilesOpenedOrSavedAreListedNewestFirstAndKeptForTheNextRun) {
    SaveBotNamed("Ann", start.file("ann.zlk"));
    SaveBotNamed("Bob", start.file("bob.zlk"));
    Start(start.file("ann.zlk"));  // opened from the command line
    EXPECT_EQ(Entries(), QStringList{"&1 ann.zlk"});

    prompter.fileAnswers = {start.file("bob.zlk"), start.file("cy.zlk")};
    Trigger(Main::kCmdLoadBot);
    Trigger(Main::kCmdSaveBotAs);
    EXPECT_EQ(Entries(), (QStringList{"&1 cy.zlk", "&2 bob.zlk", "&3 ann.zlk"}));
    EXPECT_EQ(Entry(0)->toolTip(), FromLocalPath(start.file("cy.zlk")));

    // The next run, and a file chosen again moves to the top.
    window.reset();
    Start();
    EXPECT_EQ(Entries(), (QStringList{"&1 cy.zlk", "&2 bob.zlk", "&3 ann.zlk"}));
    Entry(2)->trigger();
    EXPECT_STREQ(bot->name, "Ann");
    EXPECT_EQ(window->windowTitle(), "ann.zlk - Zelk");
    EXPECT_EQ(Entries(), (QStringList{"&1 ann.zlk", "&2 cy.zlk", "&3 bob.zlk"}));
}

TEST_F(RecentBotsTest, KeepsTheLastEight) {
    Start();
    for (int i = 1; i <= 10; ++i) {
        prompter.fileAnswers = {start.file("bot" + std::to_string(i) + ".zlk")};
        Trigger(Main::kCmdSaveBotAs);
    }
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), kRecentFiles);
    EXPECT_EQ(entries.first(), "&1 bot10.zlk");
    EXPECT_EQ(entries.last(), "&8 bot3.zlk");
}

TEST_F(RecentBotsTest, AMissingFileIsTakenOffWithAMessageAndTheBotStays) {
    SaveBotNamed("Ann", start.file("ann.zlk"));
    SaveBotNamed("Bob", start.file("bob.zlk"));
    Start(start.file("ann.zlk"));
    prompter.fileAnswers = {start.file("bob.zlk")};
    Trigger(Main::kCmdLoadBot);
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Bobby");
    std::filesystem::remove(start.file("ann.zlk"));

    Entry(1)->trigger();
    EXPECT_EQ(prompter.MessageTexts().back(),
              "File not loaded, it no longer exists, and is taken off Recent Bots:\n" + start.file("ann.zlk"));
    EXPECT_TRUE(prompter.saveChangesQuestions.empty()) << "nothing to drop the changes for";
    EXPECT_STREQ(bot->name, "Bobby");
    EXPECT_EQ(Entries(), QStringList{"&1 bob.zlk"});
}

TEST_F(RecentBotsTest, ChoosingAFileAsksAboutUnsavedChangesFirst) {
    SaveBotNamed("Ann", start.file("ann.zlk"));
    Start(start.file("ann.zlk"));
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Annie");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Cancel};
    Entry(0)->trigger();
    EXPECT_EQ(prompter.saveChangesQuestions.size(), 1u);
    EXPECT_STREQ(bot->name, "Annie");
}

TEST_F(RecentBotsTest, WindowSizesAreKeptBetweenRunsBesideTheSettingsFile) {
    WriteSettingsFile([](AppSettings&) {});
    const std::filesystem::path settingsBefore = StartFolderFile(start.str(), "zelk.ini");
    const auto settingsBytes = std::filesystem::file_size(settingsBefore);
    QSize remembered;
    {
        Start();
        window->show();
        window->move(123, 77);
        // The program's own dialogs are remembered by class.
        auto* editor = new CChatResponsesDlg(window.get());
        editor->show();
        editor->resize(editor->width() + 97, editor->height() + 55);
        remembered = editor->size();
        editor->hide();
        window->hide();
    }
    EXPECT_TRUE(std::filesystem::exists(StateFile()));
    EXPECT_EQ(std::filesystem::file_size(settingsBefore), settingsBytes) << "zelk.ini keeps its format";

    window.reset();
    Start();
    window->show();
    EXPECT_EQ(window->pos(), QPoint(123, 77));
    auto* again = new CChatResponsesDlg(window.get());
    again->show();
    EXPECT_EQ(again->size(), remembered);
}

TEST(WindowStateTest, OnlyTheProgramsOwnDialogsAreRemembered) {
    QDialog plain;
    QWidget widget;
    EXPECT_EQ(WindowKey(plain), "");
    EXPECT_EQ(WindowKey(widget), "");
    BotRecord bot{};
    CModelNameDlg named(bot);
    EXPECT_EQ(WindowKey(named), "CModelNameDlg");
}

}  // namespace
}  // namespace zelk::test
