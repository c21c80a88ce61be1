// File > Open Game Bot...: the bots of the base folder's game, filtered by
// typing, one of them read from a package as Read source reads.
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app/open_game_bot_dlg.h"
#include "qt/dialog_parts.h"
#include "app_fixture.h"
#include "core/field_text.h"
#include "support/game_fixture.h"
#include "read/read_source_command.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;
using Dlg = COpenGameBotDlg;

std::vector<std::string> ShownNames(QDialog& dialog) {
    std::vector<std::string> names;
    auto& list = Control<QTreeWidget>(dialog, Dlg::kIdBots);
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (!list.topLevelItem(row)->isHidden()) names.push_back(list.topLevelItem(row)->text(0).toStdString());
    }
    return names;
}

class OpenGameBotTest : public MainWindowTest {
protected:
    void StartInGame() {
        WriteSettingsFile([this](AppSettings& s) { StoreFieldTextCut(s.BaseDir, game.Folder() + "/"); });
        Start();
    }
    GameFixture game;
};

TEST_F(OpenGameBotTest, FiltersByTypingAndReadsTheBotFromItsPackages) {
    StartInGame();
    std::vector<std::string> before, filtered, byModel;
    bool openWithNothingShown = true;
    runner.scripts.push_back([&](QDialog& dialog) {
        before = ShownNames(dialog);
        auto& filter = test::Control<QLineEdit>(dialog, Dlg::kIdFilter);
        TypeInto(filter, "RED");  // Delta's model, delta/red
        byModel = ShownNames(dialog);
        TypeInto(filter, "nobody");
        openWithNothingShown = test::Control<QPushButton>(dialog, zelk::kIdOk).isEnabled();
        TypeInto(filter, "bet");
        filtered = ShownNames(dialog);
        PressOk(dialog);
    });
    Trigger(Main::kCmdOpenGameBot);
    EXPECT_EQ(before, (std::vector<std::string>{"Alpha", "Beta", "Delta"}));
    EXPECT_EQ(byModel, (std::vector<std::string>{"Delta"}));
    EXPECT_FALSE(openWithNothingShown);
    EXPECT_EQ(filtered, (std::vector<std::string>{"Beta"}));
    EXPECT_STREQ(bot->name, "Beta");
    EXPECT_EQ(window->m_strName, QString("Beta"));
    EXPECT_EQ(bot->skills[0].attack_skill, 900);  // from the later package
    EXPECT_EQ(prompter.MessageTexts().back(), "Source read successfully");
}

TEST_F(OpenGameBotTest, ReportsWhatWasLeftOutAsReadSourceDoes) {
    StartInGame();
    runner.scripts.push_back([](QDialog& dialog) {
        TypeInto(test::Control<QLineEdit>(dialog, Dlg::kIdFilter), "alpha");
        PressOk(dialog);
    });
    Trigger(Main::kCmdOpenGameBot);
    EXPECT_STREQ(bot->funname, "Alpha Prime");
    EXPECT_EQ(prompter.MessageTexts().back(),
              "Source read successfully\n\n" + std::string(kLeftOutHeading) +
                  "\nskill 4 of the characteristic file: not numbers the game reads, or too large for their fields, "
                  "left at their defaults: CHARACTERISTIC_CAMPER");
}

// Without a game in the base folder the user picks one with Folder...
TEST_F(OpenGameBotTest, AnotherFolderIsPickedWithFolder) {
    Start();
    std::vector<std::string> first, picked;
    prompter.folderAnswers.push_back(game.Folder());
    runner.scripts.push_back([&](QDialog& dialog) {
        first = ShownNames(dialog);
        test::Control<QPushButton>(dialog, Dlg::kIdChooseFolder).click();
        picked = ShownNames(dialog);
        PressCancel(dialog);
    });
    Trigger(Main::kCmdOpenGameBot);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(picked, (std::vector<std::string>{"Alpha", "Beta", "Delta"}));
    EXPECT_TRUE(prompter.MessageTexts().empty());  // cancelled: nothing read, nothing said
}

TEST_F(OpenGameBotTest, UnsavedChangesAreAskedAboutFirst) {
    StartInGame();
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Changed");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Cancel};
    Trigger(Main::kCmdOpenGameBot);
    EXPECT_EQ(prompter.saveChangesQuestions.size(), 1u);
    EXPECT_TRUE(runner.ranClasses.empty());
    EXPECT_STREQ(bot->name, "Changed");
}

// A package dropped on the window opens Open Game Bot on that package
// alone, after the same question, as one step of the bot's history.
TEST_F(OpenGameBotTest, ADroppedPackageListsItsOwnBots) {
    StartInGame();
    window->show();
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Changed");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
    std::vector<std::string> shown;
    runner.scripts.push_back([&](QDialog& dialog) {
        shown = ShownNames(dialog);
        TypeInto(test::Control<QLineEdit>(dialog, Dlg::kIdFilter), "alpha");
        PressOk(dialog);
    });
    EXPECT_TRUE(DropFile(*window, game.Path("pak0.pk3")));
    EXPECT_EQ(prompter.saveChangesQuestions.size(), 1u);
    EXPECT_EQ(shown, (std::vector<std::string>{"Alpha", "Beta"}));  // not the loose Delta
    EXPECT_STREQ(bot->name, "Alpha");
    Trigger(Main::kCmdUndo);
    EXPECT_STREQ(bot->name, "Changed");
}

}  // namespace
}  // namespace zelk::test
