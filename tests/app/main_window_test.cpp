// The main window: start-up, identity, tabs, New Bot, Exit, Escape, Enter.
#include <QTabBar>
#include <QTest>
#include <cstring>
#include <filesystem>

#include "app/editor_registry.h"
#include "app_fixture.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "core/project_file.h"
#include "qt/latin1.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;

// Checks start-up, loading, editing, the skill tabs, New Bot and the ways to leave the window.
// Tests first put bots and settings on disk, because Start() reads them, and then compare the
// controls, the bot record and the settings with what was written. SavedBot fills a record with
// the defaults and changes only the name, the gender and the first level's reaction time, so that
// an unusual number such as 123 tells which file a bot came from. The exit tests look at the
// settings file instead, to see whether leaving wrote it. Questions and file dialogs are answered
// from queues in the prompter, filled before the command runs.
BotRecord SavedBot(const char* name, const char* gender, int reactiontime) {
    BotRecord saved{};
    SetBotDefaults(saved);
    CopyBytesToField(name, saved.name, sizeof saved.name);
    CopyBytesToField(gender, saved.gender, sizeof saved.gender);
    saved.skills[0].reactiontime = reactiontime;
    return saved;
}

void Save(const BotRecord& saved, const std::string& path) {
    ASSERT_EQ(WriteProjectFile(saved, path), ProjectFileResult::Ok);
}

TEST_F(MainWindowTest, StartsWithTheDefaultBotAndSettingsInAnEmptyFolder) {
    Start();
    EXPECT_EQ(Control<QLineEdit>(Main::kIdName)->text(), "");
    EXPECT_EQ(Control<QComboBox>(Main::kIdGender)->currentIndex(), 0);  // "Male"
    // The default that the tests below tell apart from a loaded 123 or 222.
    EXPECT_EQ(bot->skills[0].reactiontime, 300);
    EXPECT_TRUE(settings.ApplyAll && settings.BuildFold && settings.UseBotFold);
    EXPECT_FALSE(settings.TabSkill || settings.BothTabs || settings.OkCancel || settings.FineTune);
    EXPECT_EQ(settings.CurrentSkill, 1);
    EXPECT_EQ(Control<QTabBar>(kIdSkillTabs)->currentIndex(), 0);
    // The weight tabs are hidden while TabSkill and BothTabs are off; the weight editors' buttons
    // stay visible.
    EXPECT_TRUE(Control<QTabBar>(kIdWeightSkillTabs)->isHidden());
    EXPECT_FALSE(Control<QPushButton>(kIdItemWeights)->isHidden());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(MainWindowTest, StartsWithTheDefaultBotFileAndTheSettingsFile) {
    // The default bot is an ordinary project file in spite of its .ini ending, so Save can write
    // it.
    Save(SavedBot("", "Female", 123), StartFolderFile(start.str(), "defbot.ini"));
    // Both switches are needed for the weight tabs to appear; one alone leaves them hidden.
    WriteSettingsFile([](AppSettings& s) { s.TabSkill = s.BothTabs = s.OkCancel = true; });
    Start();
    EXPECT_EQ(Control<QComboBox>(Main::kIdGender)->currentIndex(), 1);
    EXPECT_EQ(bot->skills[0].reactiontime, 123);
    EXPECT_TRUE(settings.OkCancel);
    EXPECT_FALSE(Control<QTabBar>(kIdWeightSkillTabs)->isHidden());
}

TEST_F(MainWindowTest, CommandLineFileIsLoadedInsteadOfTheDefaultBot) {
    // Both files exist and differ in gender and reaction time, so the values below prove which one
    // was taken.
    Save(SavedBot("", "Female", 123), StartFolderFile(start.str(), "defbot.ini"));
    Save(SavedBot("Tester", "It", 222), start.file("tester.zlk"));
    Start(start.file("tester.zlk"));
    EXPECT_EQ(Control<QLineEdit>(Main::kIdName)->text(), "Tester");
    EXPECT_EQ(Control<QComboBox>(Main::kIdGender)->currentIndex(), 2);
    EXPECT_EQ(bot->skills[0].reactiontime, 222);
}

// The user is told, so as not to take the default bot for the file.
TEST_F(MainWindowTest, UnreadableCommandLineFileIsToldThenGivesTheDefaultBot) {
    Save(SavedBot("", "Female", 123), StartFolderFile(start.str(), "defbot.ini"));
    test::WriteFileBytes(start.file("short.zlk"), std::string(100, 'x'));
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {{"missing.zlk", "File not loaded, error opening file"},
                 {"short.zlk", "File not loaded, error reading file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prompter.messages.clear();
        Start(start.file(c.file));
        EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{std::string(c.message) + "\n" + start.file(c.file) +
                                                                    "\nThe default bot is shown instead"});
        EXPECT_STREQ(bot->gender, "Male");
        EXPECT_EQ(bot->skills[0].reactiontime, 300);
        EXPECT_EQ(window->windowTitle(), "untitled - Zelk");
    }
}

TEST_F(MainWindowTest, GenderTextsThatMatchNoneLeaveTheSelectionAlone) {
    for (const char* gender : {"male", "", "Robot"}) {
        SCOPED_TRACE(gender);
        Save(SavedBot("", gender, 300), StartFolderFile(start.str(), "defbot.ini"));
        Start();
        QComboBox* list = Control<QComboBox>(Main::kIdGender);
        // The match is exact, so even "male" selects nothing.
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_STREQ(bot->gender, gender);  // kept until the user picks an item

        // Load Bot of such a bot keeps the selection the box had.
        PickItem(*list, 1);
        EXPECT_STREQ(bot->gender, "Female");
        Save(SavedBot("Other", gender, 300), start.file("other.zlk"));
        prompter.fileAnswers.push_back(start.file("other.zlk"));
        prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};  // the picked gender
        Trigger(Main::kCmdLoadBot);
        EXPECT_EQ(Control<QLineEdit>(Main::kIdName)->text(), "Other");
        // The box keeps "Female" although the loaded bot holds another text: a text without a
        // match does not reset the selection.
        EXPECT_EQ(list->currentIndex(), 1);
        EXPECT_EQ(prompter.MessageTexts().back(), "File loaded");
    }
}

TEST_F(MainWindowTest, LoadBotOfAShortFileLeavesTheWindowAndTheBotUnchanged) {
    Start();
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Keeper");
    // A copy of the whole record, so that the comparison below also finds a change in a field no
    // control shows.
    auto before = std::make_unique<BotRecord>(*bot);
    // Too short for a record. Had the load read straight into the bot, the x bytes would now be in
    // it.
    WriteFileBytes(start.file("short.zlk"), std::string(1000, 'x'));
    prompter.fileAnswers.push_back(start.file("short.zlk"));
    // The typed name is an unsaved change, so Load Bot asks about it. Discard lets the load go
    // ahead, but the name is lost only if the load succeeds, and here it fails.
    prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
    Trigger(Main::kCmdLoadBot);
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"File not loaded, error reading file"});
    EXPECT_EQ(std::memcmp(before.get(), bot.get(), sizeof(BotRecord)), 0);
    EXPECT_EQ(Control<QLineEdit>(Main::kIdName)->text(), "Keeper");
}

TEST_F(MainWindowTest, TypingChangesTheBotAndTheProgramsOwnChangesDoNot) {
    Start();
    settings.BotFoldSet = 1;
    Save(SavedBot("Loaded", "It", 300), start.file("loaded.zlk"));
    prompter.fileAnswers.push_back(start.file("loaded.zlk"));
    Trigger(Main::kCmdLoadBot);
    EXPECT_EQ(settings.BotFoldSet, 1);  // a refresh is no edit

    TypeInto(*Control<QLineEdit>(Main::kIdName), "A name longer than its field");
    EXPECT_STREQ(bot->name, "A name longer than");  // 19 characters, the trailing blank left out
    EXPECT_EQ(settings.BotFoldSet, 0);
    TypeInto(*Control<QLineEdit>(Main::kIdFunName), "Fun");
    EXPECT_STREQ(bot->funname, "Fun");
    PickItem(*Control<QComboBox>(Main::kIdGender), 1);
    EXPECT_STREQ(bot->gender, "Female");
}

TEST_F(MainWindowTest, SkillTabsUnderTheTwoSwitches) {
    struct Case {
        bool tabSkill, bothTabs;
        bool weightTabsShown;
        // The weight level after the characteristic tabs move to Skill 5: 5 if it follows them, 1
        // if it stays where it started.
        int weightSkillAfterSkill5;
    } cases[] = {
        {false, false, false, 1},
        {true, false, false, 5},  // the characteristic tabs move the weight level too
        {false, true, false, 1},  // independent tabs without per-level weights stay hidden
        {true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tabSkill << c.bothTabs);
        // Written before each Start(), because the switches decide at start-up whether the weight
        // tabs are shown.
        WriteSettingsFile([&](AppSettings& s) {
            s.TabSkill = c.tabSkill;
            s.BothTabs = c.bothTabs;
        });
        Start();
        EXPECT_EQ(!Control<QTabBar>(kIdWeightSkillTabs)->isHidden(), c.weightTabsShown);
        // setCurrentIndex emits currentChanged just as a click does, so this stands for the user
        // choosing Skill 5.
        Control<QTabBar>(kIdSkillTabs)->setCurrentIndex(2);
        EXPECT_EQ(settings.CurrentSkill, 5);
        EXPECT_EQ(settings.CurrentWeightSkill, c.weightSkillAfterSkill5);
        // The link runs one way: choosing level 4 here, even on a hidden row, must leave the
        // characteristic level at 5.
        Control<QTabBar>(kIdWeightSkillTabs)->setCurrentIndex(1);
        EXPECT_EQ(settings.CurrentWeightSkill, 4);
        EXPECT_EQ(settings.CurrentSkill, 5);
    }
}

TEST_F(MainWindowTest, NewBotAnsweredNoChangesNothingAndYesStartsAfresh) {
    Save(SavedBot("Old", "Female", 123), start.file("old.zlk"));
    Start(start.file("old.zlk"));
    // Folder values that differ from the cleared state, so that both answers have a visible
    // effect: No keeps "tom", Yes puts back "EMPTY" and 0.
    CopyBytesToField("tom", settings.BotFold, kBotFoldSize);
    settings.BotFoldSet = 1;

    prompter.yesNoAnswers.push_back(false);
    Trigger(Main::kCmdNewBot);
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0].text, "Are you sure you want to clear this bot and start a new one?");
    EXPECT_EQ(prompter.questions[0].caption, "Start a new Bot?");
    EXPECT_STREQ(bot->name, "Old");
    EXPECT_EQ(Control<QComboBox>(Main::kIdGender)->currentIndex(), 1);
    EXPECT_STREQ(settings.BotFold, "tom");

    prompter.yesNoAnswers.push_back(true);
    Trigger(Main::kCmdNewBot);
    EXPECT_STREQ(bot->name, "");
    EXPECT_EQ(bot->skills[0].reactiontime, 300);
    EXPECT_EQ(Control<QLineEdit>(Main::kIdName)->text(), "");
    EXPECT_EQ(Control<QComboBox>(Main::kIdGender)->currentIndex(), 0);
    EXPECT_STREQ(settings.BotFold, "EMPTY");
    EXPECT_EQ(settings.BotFoldSet, 0);
}

// These tests write no settings file themselves, so its presence means that leaving the program
// wrote it.
class ExitTest : public MainWindowTest {
protected:
    std::string SettingsFile() const { return StartFolderFile(start.str(), "zelk.ini"); }
    // exists() follows links and accepts folders too, so the test that puts such things in the
    // file's place checks them directly.
    bool SettingsWritten() const { return std::filesystem::exists(SettingsFile()); }
};

TEST_F(ExitTest, ExitWritesTheSettingsAskingFirstWhenVerificationIsOn) {
    Start();
    window->show();
    Trigger(Main::kCmdExit);
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());

    // Without this the file from the first exit would count as written by the second, and would be
    // read by Start().
    std::filesystem::remove(SettingsFile());
    Start();
    settings.OkCancel = true;
    window->show();
    // Assigning replaces the whole queue, so no answer is left over from an earlier step.
    prompter.yesNoAnswers = {false};
    Trigger(Main::kCmdExit);
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0].text, "Are you sure you wish to quit?");
    EXPECT_EQ(prompter.questions[0].caption, "Done?");
    EXPECT_FALSE(SettingsWritten());
    EXPECT_TRUE(window->isVisible());

    prompter.yesNoAnswers = {true};
    Trigger(Main::kCmdExit);
    EXPECT_TRUE(SettingsWritten());
    // The bytes are searched as they are on disk, so the line ending must be CR LF on every
    // platform.
    EXPECT_NE(ReadFileBytes(SettingsFile()).find("OkCancel = true\r\n"), std::string::npos);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ExitTest, CloseBoxIsExit) {
    Start();
    settings.OkCancel = true;
    window->show();
    prompter.yesNoAnswers = {false};
    // close() sends the same close event as the window's close box. Answering No must hold the
    // window open.
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(SettingsWritten());

    prompter.yesNoAnswers = {true};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(SettingsWritten());
    // One question for each attempt: ending the window must not ask a second time.
    EXPECT_EQ(prompter.questions.size(), 2u);
}

TEST_F(ExitTest, SettingsThatCannotBeWrittenAreReportedAndTheProgramStillEnds) {
    namespace fs = std::filesystem;
    for (const bool fullDevice : {true, false}) {
        SCOPED_TRACE(fullDevice ? "a link to a full device" : "a folder in the file's place");
        // This device exists only on some systems; elsewhere just the folder case runs.
        if (fullDevice && !fs::is_character_file("/dev/full")) continue;
        // remove_all deletes a link itself, not its target, and also clears the folder of an
        // earlier pass.
        fs::remove_all(SettingsFile());
        prompter.messages.clear();
        // Started before the obstacle is put in place, so that only the writing at exit meets it.
        Start();
        window->show();
        if (fullDevice) {
            // Opening this device succeeds and writing to it fails for lack of space, so the error
            // shows only once data is written out. A folder already fails to open as a file.
            fs::create_symlink("/dev/full", SettingsFile());
        } else {
            fs::create_directory(SettingsFile());
        }
        Trigger(Main::kCmdExit);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Accepted);
        EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"Settings not saved, error writing file"});
        // The obstacle must survive: the link is not replaced by a regular file, and nothing is
        // put into the folder.
        EXPECT_TRUE(fullDevice ? fs::is_symlink(SettingsFile()) : fs::is_empty(SettingsFile()));
    }
}

// Settings changed in a run are kept at any exit, Escape included.
TEST_F(ExitTest, EscapeEndsAtOnceAndKeepsTheSettings) {
    Start();
    settings.OkCancel = true;
    settings.FineTune = true;
    window->show();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_TRUE(prompter.questions.empty());
    ASSERT_TRUE(SettingsWritten());
    EXPECT_NE(ReadFileBytes(SettingsFile()).find("FineTune = true\r\n"), std::string::npos);
}

TEST_F(ExitTest, EnterDoesNothing) {
    Start();
    window->show();
    // The list needs its element type spelled out because the controls have different classes. In
    // a QDialog, Enter would normally press the default button, so each place that can have the
    // focus is tried.
    for (QWidget* target : std::initializer_list<QWidget*>{
             Control<QLineEdit>(Main::kIdName), Control<QLineEdit>(Main::kIdFunName),
             Control<QComboBox>(Main::kIdGender), Control<QTabBar>(kIdSkillTabs), window.get()}) {
        QTest::keyClick(target, Qt::Key_Return);
        // The main Return key and the keypad's Enter are separate key codes in Qt.
        QTest::keyClick(target, Qt::Key_Enter);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_TRUE(runner.ranClasses.empty());
    EXPECT_FALSE(SettingsWritten());
}

}  // namespace
}  // namespace zelk::test
