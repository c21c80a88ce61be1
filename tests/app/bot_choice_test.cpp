// Reading a bot from an entry file that lists several: the user picks one
// by name in a small list.
#include <QListWidget>
#include <filesystem>

#include "app/bot_choice_dlg.h"
#include "app_fixture.h"
#include "read/read_source_command.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;

// Picks the row and presses OK.
ScriptedModalRunner::Script PickRow(int row) {
    return [row](QDialog& dialog) {
        Control<QListWidget>(dialog, CBotChoiceDlg::kIdNames).setCurrentRow(row);
        PressOk(dialog);
    };
}

TEST(BotChoiceDlgTest, GivesThePickedNameOrNothing) {
    ScriptedModalRunner runner;
    const std::vector<std::string> names = {"Grunt", "Zo\xeb"};
    runner.scripts.push_back(PickRow(1));
    EXPECT_EQ(ChooseBotEntry(runner, names), "Zo\xeb");
    runner.scripts.push_back(PressOk);  // the first is picked from the start
    EXPECT_EQ(ChooseBotEntry(runner, names), "Grunt");
    runner.scripts.push_back(PressCancel);
    EXPECT_EQ(ChooseBotEntry(runner, names), std::nullopt);
    EXPECT_EQ(runner.ranClasses.front(), "zelk::CBotChoiceDlg");
}

TEST_F(MainWindowTest, ReadSourceAsksWhichOfSeveralBots) {
    Start();
    TempDir game;
    std::filesystem::copy(std::string(ZELK_FIXTURES) + "/read/handwritten", game.path(),
                          std::filesystem::copy_options::recursive);
    prompter.fileAnswers.push_back(game.file("scripts/bots.txt"));
    runner.scripts.push_back(PickRow(0));
    Trigger(Main::kCmdReadSource);
    EXPECT_EQ(bot->funname, std::string("Grunt the Grim"));
    EXPECT_EQ(window->m_strFunName, QString("Grunt the Grim"));
    const std::string message = prompter.MessageTexts().back();
    EXPECT_EQ(message.rfind("Source read successfully\n\n" + std::string(kLeftOutHeading) + "\n", 0), 0u) << message;
    EXPECT_NE(message.find("shared phrase or random string HELLO2"), std::string::npos) << message;
}

}  // namespace
}  // namespace zelk::test
