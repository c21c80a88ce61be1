// The window title and the question before a bot with unsaved changes is
// replaced or the window ends.
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/editor_registry.h"
#include "app_fixture.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "core/project_file.h"
#include "qt/latin1.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;

class UnsavedChangesTest : public MainWindowTest {
protected:
    // A started, shown window with a bot saved as tom.zlk.
    void StartWithTom() {
        auto saved = std::make_unique<BotRecord>();
        SetBotDefaults(*saved);
        CopyBytesToField("Tom", saved->name, sizeof saved->name);
        ASSERT_EQ(WriteProjectFile(*saved, start.file("tom.zlk")), ProjectFileResult::Ok);
        Start(start.file("tom.zlk"));
        window->show();
    }
    void TypeName(const char* name) { TypeInto(*Control<QLineEdit>(Main::kIdName), QString::fromLatin1(name)); }
    std::string SettingsFile() const { return StartFolderFile(start.str(), "zelk.ini"); }
};

TEST_F(UnsavedChangesTest, TitleShowsTheProjectFileAndWhetherTheBotDiffersFromIt) {
    Start();
    EXPECT_EQ(window->windowTitle(), "untitled - Zelk");
    TypeName("Zoe");
    EXPECT_EQ(window->windowTitle(), "untitled* - Zelk");

    StartWithTom();
    EXPECT_EQ(window->windowTitle(), "tom.zlk - Zelk");
    TypeName("Tomas");
    EXPECT_EQ(window->windowTitle(), "tom.zlk* - Zelk");
    TypeName("Tom");  // the same bytes as the file again
    EXPECT_EQ(window->windowTitle(), "tom.zlk - Zelk");
    PickItem(*Control<QComboBox>(Main::kIdGender), 1);
    EXPECT_EQ(window->windowTitle(), "tom.zlk* - Zelk");

    prompter.fileAnswers = {start.file("b\xc3\xb6ts.zlk")};
    Trigger(Main::kCmdSaveBotAs);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("böts.zlk - Zelk"));
    // The message shows the path as the file system names it, as record text.
    EXPECT_NE(prompter.MessageTexts().back().find("/b\xf6ts.zlk"), std::string::npos);
    EXPECT_TRUE(prompter.saveChangesQuestions.empty());
}

TEST_F(UnsavedChangesTest, TitleFollowsEditorsLoadsAndNewBots) {
    StartWithTom();
    // A plain dialog takes the editor's place, so the script alone decides what changes in the
    // bot.
    window->SetEditor(kIdSkillVariables, new QDialog);
    runner.scripts.push_back([this](QDialog& dialog) {
        bot->skills[0].attack_skill = 1;  // what an editor's OK does
        dialog.accept();
    });
    Control<QPushButton>(kIdSkillVariables)->click();
    EXPECT_EQ(window->windowTitle(), "tom.zlk* - Zelk");

    // The bot is changed at this point, so New Bot asks twice: first about the changes, then
    // whether to start again. Each question takes its answer from its own queue.
    prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
    prompter.yesNoAnswers = {true};
    Trigger(Main::kCmdNewBot);
    EXPECT_EQ(window->windowTitle(), "untitled - Zelk");

    prompter.fileAnswers = {start.file("tom.zlk")};
    Trigger(Main::kCmdLoadBot);
    EXPECT_EQ(window->windowTitle(), "tom.zlk - Zelk");
    EXPECT_STREQ(bot->name, "Tom");
}

// Each command that drops the bot, and what it does once it may go on.
struct DroppingCommand {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from the other names.
    const char* name;
    std::function<void(UnsavedChangesTest&, Main&)> run;
    // Must stay false until the command has got past the save question; the Cancel test relies on
    // that.
    std::function<bool(const ScriptedPrompter&, const Main&)> wentOn;
};

bool Ended(const ScriptedPrompter&, const Main& window) { return !window.isVisible(); }
// Save questions are recorded in a list of their own, so the one entry here is the command's own
// yes or no question.
bool AskedToStartAgain(const ScriptedPrompter& prompter, const Main&) { return prompter.questions.size() == 1; }
// Open dialogs are counted apart from save dialogs, so a Save on the way does not pass for this
// one.
bool AskedForAFile(const ScriptedPrompter& prompter, const Main&) { return prompter.openDialogs.size() == 1; }

const std::vector<DroppingCommand>& DroppingCommands() {
    static const std::vector<DroppingCommand> commands = {
        {"Exit", [](UnsavedChangesTest&, Main& w) { w.findChild<QAction*>(IdName(Main::kCmdExit))->trigger(); }, Ended},
        {"CloseBox", [](UnsavedChangesTest&, Main& w) { w.close(); }, Ended},
        {"Escape", [](UnsavedChangesTest&, Main& w) { QTest::keyClick(&w, Qt::Key_Escape); }, Ended},
        {"NewBot", [](UnsavedChangesTest&, Main& w) { w.findChild<QAction*>(IdName(Main::kCmdNewBot))->trigger(); },
         AskedToStartAgain},
        {"LoadBot", [](UnsavedChangesTest&, Main& w) { w.findChild<QAction*>(IdName(Main::kCmdLoadBot))->trigger(); },
         AskedForAFile},
        {"ReadSource",
         [](UnsavedChangesTest&, Main& w) { w.findChild<QAction*>(IdName(Main::kCmdReadSource))->trigger(); },
         AskedForAFile},
    };
    return commands;
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of DroppingCommand.
// Without it, messages would show the bytes of the struct instead of the name.
void PrintTo(const DroppingCommand& command, std::ostream* out) { *out << command.name; }

class DroppingCommandTest : public UnsavedChangesTest, public testing::WithParamInterface<DroppingCommand> {};

TEST_P(DroppingCommandTest, WithoutChangesGoesOnWithoutTheQuestion) {
    StartWithTom();
    GetParam().run(*this, *window);
    EXPECT_TRUE(prompter.saveChangesQuestions.empty());
    EXPECT_TRUE(GetParam().wentOn(prompter, *window));
}

TEST_P(DroppingCommandTest, CancelKeepsTheBotAndTheWindow) {
    StartWithTom();
    TypeName("Tomas");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Cancel};
    GetParam().run(*this, *window);
    ASSERT_EQ(prompter.saveChangesQuestions.size(), 1u);
    EXPECT_EQ(prompter.saveChangesQuestions[0].text, "Save changes to tom.zlk?");
    EXPECT_EQ(prompter.saveChangesQuestions[0].caption, "");
    EXPECT_FALSE(GetParam().wentOn(prompter, *window));
    EXPECT_TRUE(window->isVisible());
    EXPECT_STREQ(bot->name, "Tomas");
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_P(DroppingCommandTest, DiscardGoesOnWithoutSaving) {
    StartWithTom();
    TypeName("Tomas");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
    GetParam().run(*this, *window);
    EXPECT_TRUE(GetParam().wentOn(prompter, *window));
    EXPECT_TRUE(prompter.saveDialogs.empty());
    auto onDisk = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*onDisk, start.file("tom.zlk")), ProjectFileResult::Ok);
    EXPECT_STREQ(onDisk->name, "Tom");
}

// A bot with a project file is saved to it at once; an untitled one asks
// for a file as Save Bot does.
TEST_P(DroppingCommandTest, SaveWritesTheProjectFileThenGoesOn) {
    StartWithTom();
    TypeName("Tomas");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Save};
    GetParam().run(*this, *window);
    EXPECT_TRUE(prompter.saveDialogs.empty());
    EXPECT_EQ(prompter.MessageTexts().at(0), "File saved:\n" + start.file("tom.zlk"));
    EXPECT_TRUE(GetParam().wentOn(prompter, *window));
    auto onDisk = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*onDisk, start.file("tom.zlk")), ProjectFileResult::Ok);
    EXPECT_STREQ(onDisk->name, "Tomas");
}

TEST_P(DroppingCommandTest, SaveOfAnUntitledBotAsksForTheFile) {
    Start();
    window->show();
    TypeName("Tomas");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Save};
    prompter.fileAnswers = {start.file("tomas.zlk")};
    GetParam().run(*this, *window);
    ASSERT_EQ(prompter.saveDialogs.size(), 1u);
    EXPECT_EQ(prompter.saveDialogs[0].title, "Save Your Zelk Bot");
    EXPECT_EQ(prompter.saveDialogs[0].suggestedName, "tomas.zlk");
    EXPECT_TRUE(GetParam().wentOn(prompter, *window));
    auto onDisk = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*onDisk, start.file("tomas.zlk")), ProjectFileResult::Ok);
    EXPECT_STREQ(onDisk->name, "Tomas");
}

TEST_P(DroppingCommandTest, ACancelledOrFailedSaveKeepsTheWindow) {
    struct Case {
        const char* what;
        bool titled;
        std::optional<std::string> file;  // the save dialog's answer
    };
    const Case cases[] = {
        {"save dialog cancelled", false, std::nullopt},
        {"save to a missing folder", false, start.file("missing/tomas.zlk")},
        {"project file replaced by a folder", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter = ScriptedPrompter();
        std::filesystem::remove_all(start.file("tom.zlk"));
        if (c.titled) {
            StartWithTom();
            std::filesystem::remove(start.file("tom.zlk"));
            std::filesystem::create_directory(start.file("tom.zlk"));
        } else {
            Start();
            window->show();
        }
        TypeName("Tomas");
        prompter.saveChangesAnswers = {SaveChangesAnswer::Save};
        prompter.fileAnswers = {c.file};
        GetParam().run(*this, *window);
        EXPECT_EQ(prompter.saveDialogs.size(), c.titled ? 0u : 1u);
        EXPECT_FALSE(GetParam().wentOn(prompter, *window));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), c.titled ? "tom.zlk* - Zelk" : "untitled* - Zelk");
    }
}

// The generator names each run after its command, as in CancelKeepsTheBotAndTheWindow/Exit, where
// the default would be an index.
INSTANTIATE_TEST_SUITE_P(Commands, DroppingCommandTest, testing::ValuesIn(DroppingCommands()),
                         [](const testing::TestParamInfo<DroppingCommand>& info) { return info.param.name; });

TEST_F(UnsavedChangesTest, EscapeAfterTheQuestionKeepsTheSettings) {
    StartWithTom();
    TypeName("Tomas");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

}  // namespace
}  // namespace zelk::test
