// Save Bot to the bot's own project file, Save Bot As, and Edit > Undo and
// Redo over every change to the bot.
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/editor_registry.h"
#include "app_fixture.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "core/project_file.h"
#include "editors/skill_dlg.h"
#include "qt/latin1.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;

constexpr int kAttackSkillBox = 1114;  // Skill Settings' box beside the Attack Skill slider
const std::string kTesterBot = std::string(ZELK_FIXTURES) + "/read/tester/scripts/tester.bot";

class SaveAndUndoTest : public MainWindowTest {
public:  // the table of changes works the window as the test does
    using MainWindowTest::prompter;
    using MainWindowTest::runner;
    using MainWindowTest::settings;
    using MainWindowTest::TypeName;
    std::unique_ptr<BotRecord> OnDisk(const std::string& path) {
        auto onDisk = std::make_unique<BotRecord>();
        EXPECT_EQ(ReadProjectFile(*onDisk, path), ProjectFileResult::Ok) << path;
        return onDisk;
    }
    QString Status() { return Control<QStatusBar>(Main::kIdStatusBar)->currentMessage(); }
    QString Title() { return window->windowTitle(); }
};

TEST_F(SaveAndUndoTest, SaveBotWritesTheBotsOwnFileWithoutAQuestion) {
    StartWithTom();
    TypeName("Tomas");
    Trigger(Main::kCmdSaveBot);
    EXPECT_TRUE(prompter.saveDialogs.empty());
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"File saved:\n" + start.file("tom.zlk")});
    EXPECT_STREQ(OnDisk(start.file("tom.zlk"))->name, "Tomas");
    EXPECT_EQ(Title(), "tom.zlk - Zelk");
    EXPECT_EQ(Status(), "Saved tom.zlk");
}

TEST_F(SaveAndUndoTest, SaveBotAsAlwaysAsksAndTheBotThenBelongsToTheNewFile) {
    StartWithTom();
    TypeName("Tomas");
    prompter.fileAnswers = {start.file("other.zlk")};
    Trigger(Main::kCmdSaveBotAs);
    ASSERT_EQ(prompter.saveDialogs.size(), 1u);
    EXPECT_EQ(prompter.saveDialogs[0].title, "Save Your Zelk Bot");
    EXPECT_EQ(prompter.saveDialogs[0].suggestedName, "tomas.zlk");
    EXPECT_TRUE(prompter.saveDialogs[0].askBeforeOverwrite);
    EXPECT_EQ(Title(), "other.zlk - Zelk");
    EXPECT_STREQ(OnDisk(start.file("tom.zlk"))->name, "Tom");

    TypeName("Tomek");
    Trigger(Main::kCmdSaveBot);  // to other.zlk now, without a dialog
    EXPECT_EQ(prompter.saveDialogs.size(), 1u);
    EXPECT_STREQ(OnDisk(start.file("other.zlk"))->name, "Tomek");

    prompter.fileAnswers = {std::nullopt};
    TypeName("Tom");
    Trigger(Main::kCmdSaveBotAs);  // cancelled: nothing written, still changed
    EXPECT_EQ(prompter.saveDialogs.size(), 2u);
    EXPECT_EQ(Title(), "other.zlk* - Zelk");
}

TEST_F(SaveAndUndoTest, SaveBotOfAnUntitledBotAsks) {
    Start();
    TypeName("Zed");
    prompter.fileAnswers = {start.file("zed.zlk")};
    Trigger(Main::kCmdSaveBot);
    ASSERT_EQ(prompter.saveDialogs.size(), 1u);
    EXPECT_EQ(Title(), "zed.zlk - Zelk");
    Trigger(Main::kCmdSaveBot);
    EXPECT_EQ(prompter.saveDialogs.size(), 1u);
}

// Each change to the bot, made as the user makes it.
struct Change {
    const char* name;
    std::function<void(SaveAndUndoTest&, Main&, BotRecord&)> make;
    const char* undoText;
};

const std::vector<Change>& Changes() {
    static const std::vector<Change> changes = {
        {"EditorOk",
         [](SaveAndUndoTest& t, Main& w, BotRecord& bot) {
             w.SetEditor(kIdPersonalityVariables, new QDialog);
             t.runner.scripts.push_back([&bot](QDialog& dialog) {
                 bot.skills[1].camper = 777;  // what an editor's OK does
                 dialog.accept();
             });
             FindControl<QPushButton>(w, kIdPersonalityVariables)->click();
         },
         "Undo Personality Variables"},
        {"NameTyped", [](SaveAndUndoTest& t, Main&, BotRecord&) { t.TypeName("Tomas"); }, "Undo Bot Name"},
        {"FunNameTyped",
         [](SaveAndUndoTest&, Main& w, BotRecord&) {
             TypeInto(*FindControl<QLineEdit>(w, Main::kIdFunName), "Tommy the Tank");
         },
         "Undo Fun Name"},
        {"GenderPicked",
         [](SaveAndUndoTest&, Main& w, BotRecord&) { PickItem(*FindControl<QComboBox>(w, Main::kIdGender), 2); },
         "Undo Bot Gender"},
        {"ApplyToAllThenOk",
         [](SaveAndUndoTest& t, Main& w, BotRecord&) {
             t.settings.TabSkill = t.settings.ApplyAll = true;
             t.prompter.yesNoAnswers = {true};
             t.runner.scripts.push_back([](QDialog& dialog) {
                 auto* attack = FindControl<QLineEdit>(dialog, kAttackSkillBox);
                 TypeInto(*attack, ".9");
                 FindControl<QPushButton>(dialog, CSkillDlg::kIdApplyToAll)->click();
                 PressOk(dialog);
             });
             FindControl<QPushButton>(w, kIdSkillVariables)->click();
         },
         "Undo Skill Variables"},
        {"ReadSource",
         [](SaveAndUndoTest& t, Main& w, BotRecord&) {
             t.prompter.fileAnswers = {kTesterBot};
             w.findChild<QAction*>(IdName(Main::kCmdReadSource))->trigger();
         },
         "Undo Read Source"},
    };
    return changes;
}

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class UndoTest : public SaveAndUndoTest, public testing::WithParamInterface<Change> {};

TEST_P(UndoTest, UndoGoesBackToTheSavedBotAndRedoMakesTheChangeAgain) {
    StartWithTom();
    auto saved = std::make_unique<BotRecord>(*bot);
    GetParam().make(*this, *window, *bot);
    ASSERT_NE(std::memcmp(saved.get(), bot.get(), sizeof *bot), 0) << "the change changed nothing";
    auto changed = std::make_unique<BotRecord>(*bot);
    EXPECT_TRUE(Title().endsWith("* - Zelk")) << Title().toStdString();
    QAction* undo = Control<QAction>(Main::kCmdUndo);
    QAction* redo = Control<QAction>(Main::kCmdRedo);
    EXPECT_EQ(undo->text().remove('&').toStdString(), GetParam().undoText);

    undo->trigger();
    EXPECT_EQ(std::memcmp(saved.get(), bot.get(), sizeof *bot), 0);
    EXPECT_EQ(Title(), "tom.zlk - Zelk");
    EXPECT_EQ(Control<QLineEdit>(Main::kIdName)->text(), "Tom");
    EXPECT_FALSE(undo->isEnabled());

    redo->trigger();
    EXPECT_EQ(std::memcmp(changed.get(), bot.get(), sizeof *bot), 0);
    EXPECT_TRUE(Title().endsWith("* - Zelk"));
    EXPECT_EQ(Control<QLineEdit>(Main::kIdName)->text(), FromField(bot->name));
}

INSTANTIATE_TEST_SUITE_P(EveryChange, UndoTest, testing::ValuesIn(Changes()),
                         [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

TEST_F(SaveAndUndoTest, TheChangedMarkFollowsTheSavedStepExactly) {
    StartWithTom();
    QUndoStack& stack = window->History().Stack();
    TypeName("Tomas");
    Trigger(Main::kCmdSaveBot);
    EXPECT_EQ(Title(), "tom.zlk - Zelk");
    PickItem(*Control<QComboBox>(Main::kIdGender), 1);
    EXPECT_EQ(Title(), "tom.zlk* - Zelk");
    stack.undo();  // back to what was saved
    EXPECT_EQ(Title(), "tom.zlk - Zelk");
    stack.undo();  // before the save: the file holds Tomas, the bot says Tom
    EXPECT_EQ(Title(), "tom.zlk* - Zelk");
    EXPECT_STREQ(bot->name, "Tom");
    stack.redo();
    EXPECT_EQ(Title(), "tom.zlk - Zelk");

    // A new change after an undo past the saved step: the saved step is
    // gone, so no undo reaches it again.
    stack.undo();
    TypeName("Tim");
    stack.undo();
    EXPECT_STREQ(bot->name, "Tom");
    EXPECT_EQ(Title(), "tom.zlk* - Zelk");
}

TEST_F(SaveAndUndoTest, TypingIsOneStepAndTypingBackIsNone) {
    StartWithTom();
    QUndoStack& stack = window->History().Stack();
    TypeName("Tomas");
    EXPECT_EQ(stack.count(), 1);
    TypeName("Tom");
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(Title(), "tom.zlk - Zelk");

    TypeName("Ann");
    TypeInto(*Control<QLineEdit>(Main::kIdFunName), "Annie");
    TypeName("Anna");  // a new run: the fun name came between
    EXPECT_EQ(stack.count(), 3);
}

TEST_F(SaveAndUndoTest, AnEditorClosedWithoutAChangeMakesNoStep) {
    StartWithTom();
    window->SetEditor(kIdSkillVariables, new QDialog);
    runner.scripts.push_back([](QDialog& dialog) { dialog.accept(); });
    Control<QPushButton>(kIdSkillVariables)->click();
    EXPECT_EQ(window->History().Stack().count(), 0);
    EXPECT_EQ(Title(), "tom.zlk - Zelk");
}

TEST_F(SaveAndUndoTest, UndoOfReadSourceGivesTheProjectFileBack) {
    StartWithTom();
    prompter.fileAnswers = {kTesterBot};
    Trigger(Main::kCmdReadSource);
    EXPECT_STREQ(bot->name, "Mr Bot");
    // The read bot belongs to no project file: Save asks for one.
    EXPECT_EQ(Title(), "untitled* - Zelk");
    Trigger(Main::kCmdUndo);
    EXPECT_EQ(Title(), "tom.zlk - Zelk");
    EXPECT_EQ(Status(), "Undone: Read Source");
    Trigger(Main::kCmdRedo);
    EXPECT_EQ(Title(), "untitled* - Zelk");
    prompter.fileAnswers = {start.file("tester.zlk")};
    Trigger(Main::kCmdSaveBot);
    EXPECT_EQ(prompter.saveDialogs.size(), 1u);
    EXPECT_STREQ(OnDisk(start.file("tom.zlk"))->name, "Tom");
}

// An edit undone and redone after a save leaves the bot with the file it was
// saved to: Save then writes that file, and the file kept by Save As stays.
TEST_F(SaveAndUndoTest, UndoAndRedoOfAnEditKeepTheFileTheBotWasSavedTo) {
    Start();
    TypeName("Zed");
    prompter.fileAnswers = {start.file("zed.zlk")};
    Trigger(Main::kCmdSaveBot);
    Trigger(Main::kCmdUndo);
    EXPECT_EQ(Title(), "zed.zlk* - Zelk");
    Trigger(Main::kCmdRedo);
    EXPECT_EQ(Title(), "zed.zlk - Zelk");
    Trigger(Main::kCmdSaveBot);
    EXPECT_EQ(prompter.saveDialogs.size(), 1u);
}

TEST_F(SaveAndUndoTest, UndoAndRedoAfterSaveAsKeepTheBotWithTheNewFile) {
    StartWithTom();
    TypeName("Tomas");
    prompter.fileAnswers = {start.file("other.zlk")};
    Trigger(Main::kCmdSaveBotAs);
    Trigger(Main::kCmdUndo);
    Trigger(Main::kCmdRedo);
    EXPECT_EQ(Title(), "other.zlk - Zelk");
    TypeName("Tomek");
    Trigger(Main::kCmdSaveBot);
    EXPECT_STREQ(OnDisk(start.file("other.zlk"))->name, "Tomek");
    EXPECT_STREQ(OnDisk(start.file("tom.zlk"))->name, "Tom");
}

TEST_F(SaveAndUndoTest, LoadAndNewBotStartANewHistory) {
    StartWithTom();
    TypeName("Tomas");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
    prompter.yesNoAnswers = {true};
    Trigger(Main::kCmdNewBot);
    EXPECT_FALSE(Control<QAction>(Main::kCmdUndo)->isEnabled());
    EXPECT_EQ(Title(), "untitled - Zelk");
}

TEST_F(SaveAndUndoTest, ReplaceBotIsOneUndoableStep) {
    StartWithTom();
    auto other = std::make_unique<BotRecord>();
    SetBotDefaults(*other);
    CopyBytesToField("Gamer", other->name, sizeof other->name);
    CopyBytesToField("Female", other->gender, sizeof other->gender);
    window->ReplaceBot(*other, "Open Game Bot");
    EXPECT_EQ(Control<QLineEdit>(Main::kIdName)->text(), "Gamer");
    EXPECT_EQ(Control<QComboBox>(Main::kIdGender)->currentIndex(), 1);
    EXPECT_EQ(Title(), "untitled* - Zelk");
    EXPECT_EQ(Control<QAction>(Main::kCmdUndo)->text().remove('&'), "Undo Open Game Bot");
    Trigger(Main::kCmdUndo);
    EXPECT_STREQ(bot->name, "Tom");
    EXPECT_EQ(Title(), "tom.zlk - Zelk");
}

}  // namespace
}  // namespace zelk::test
