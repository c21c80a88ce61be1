// The main window's shortcuts, mnemonics on every labelled control, the
// manual behind F1, the status bar and files dropped on the window.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>

#include "app/editor_registry.h"
#include "app/file_locations_dlg.h"
#include "app/general_settings_dlg.h"
#include "app/help_dlg.h"
#include "app/main_file_dlg.h"
#include "app/model_dir_dlg.h"
#include "app/model_name_dlg.h"
#include "app/open_game_bot_dlg.h"
#include "app/project_dir_dlg.h"
#include "app/test_in_game_dlg.h"
#include "app/title_texts.h"
#include "app_fixture.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "core/chat_placeholders.h"
#include "core/project_file.h"
#include "qt/latin1.h"
#include "qt/qt_prompter.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;

const std::string kTesterBot = std::string(ZELK_FIXTURES) + "/read/tester/scripts/tester.bot";

TEST_F(MainWindowTest, CommandsHaveTheirShortcutsShownInTheMenus) {
    Start();
    const struct {
        int command;
        QList<QKeySequence> keys;
    } cases[] = {
        {Main::kCmdNewBot, {QKeySequence("Ctrl+N")}},
        {Main::kCmdLoadBot, {QKeySequence("Ctrl+O")}},
        {Main::kCmdSaveBot, {QKeySequence("Ctrl+S")}},
        {Main::kCmdSaveBotAs, {QKeySequence("Ctrl+Shift+S")}},
        {Main::kCmdCreateSource, {QKeySequence("Ctrl+G")}},
        {Main::kCmdExportPackage, {QKeySequence("Ctrl+E")}},
        {Main::kCmdExit, {QKeySequence("Ctrl+Q")}},
        {Main::kCmdHelp, {QKeySequence("F1")}},
        {Main::kCmdUndo, {QKeySequence("Ctrl+Z")}},
        {Main::kCmdRedo, {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}},
    };
    for (const auto& c : cases) {
        QAction* action = Control<QAction>(c.command);
        ASSERT_NE(action, nullptr) << c.command;
        EXPECT_EQ(action->shortcuts(), c.keys) << action->text().toStdString();
        EXPECT_FALSE(action->associatedObjects().isEmpty()) << "in a menu: " << action->text().toStdString();
    }
}

TEST_F(MainWindowTest, CtrlSSavesTheBotToItsFile) {
    auto saved = std::make_unique<BotRecord>();
    SetBotDefaults(*saved);
    ASSERT_EQ(WriteProjectFile(*saved, start.file("tom.zlk")), ProjectFileResult::Ok);
    Start(start.file("tom.zlk"));
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Keyed");
    QTest::keyClick(Control<QLineEdit>(Main::kIdName), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompter.saveDialogs.empty());
    ASSERT_EQ(ReadProjectFile(*saved, start.file("tom.zlk")), ProjectFileResult::Ok);
    EXPECT_STREQ(saved->name, "Keyed");
    // Ctrl+Z in the box takes back its typing, which is a change to the
    // saved bot; Ctrl+Z elsewhere takes back the step.
    QTest::keyClick(Control<QLineEdit>(Main::kIdName), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_STREQ(bot->name, "");
    EXPECT_EQ(window->windowTitle(), "tom.zlk* - Zelk");
    QTest::keyClick(Control<QComboBox>(Main::kIdGender), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_STREQ(bot->name, "Keyed");
    EXPECT_EQ(window->windowTitle(), "tom.zlk - Zelk");
}

// Every label that names a control, and every check box, has its Alt key;
// in an editor the labels of lists (its sliders' rows are too many for
// letters of their own).
void ExpectMnemonics(QWidget& window, const std::string& name, bool listsOnly = false) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == nullptr || label->window() != &window) continue;
        if (listsOnly && qobject_cast<QComboBox*>(label->buddy()) == nullptr) continue;
        EXPECT_TRUE(label->text().contains('&')) << name << ": label " << label->text().toStdString();
    }
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        EXPECT_TRUE(box->text().contains('&')) << name << ": check box " << box->text().toStdString();
    }
}

TEST_F(MainWindowTest, EveryLabelledControlHasAMnemonic) {
    Start();
    ExpectMnemonics(*window, "main window");
    EditorContext context{*bot, settings, runner, prompter, nullptr};
    for (const EditorDialog& editor : EditorDialogs()) {
        std::unique_ptr<QDialog> dialog = editor.make(context);
        ExpectMnemonics(*dialog, editor.className, true);
    }
    CGeneralSettingsDlg general(settings);
    ExpectMnemonics(general, "General Settings");
    CFileLocationsDlg locations(*bot, settings, prompter);
    ExpectMnemonics(locations, "File Locations");
    CModelDirDlg modelDir(*bot, settings, prompter);
    ExpectMnemonics(modelDir, "Model Directory");
    CProjectDirDlg projectDir(settings, prompter);
    ExpectMnemonics(projectDir, ".zlk Directory");
    CMainFileDlg mainFile(*bot);
    ExpectMnemonics(mainFile, "Main File Location");
    CModelNameDlg modelName(*bot);
    ExpectMnemonics(modelName, "Model Name");
}

TEST_F(MainWindowTest, HelpOpensTheManualAndF1InADialogOpensItsSection) {
    Start();
    window->show();
    Trigger(Main::kCmdHelp);
    CHelpDlg* help = window->HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* browser = FindControl<QTextBrowser>(*help, CHelpDlg::kIdBrowser);
    EXPECT_TRUE(browser->toPlainText().contains("From a new bot to a package"));
    EXPECT_EQ(help->CurrentSection(), "");

    // F1 in an editor, while it runs: the manual at its section, over it.
    window->SetEditor(kIdSkillVariables, nullptr);
    EditorContext context{*bot, settings, runner, prompter, window.get()};
    for (const EditorDialog& editor : EditorDialogs()) {
        std::unique_ptr<QDialog> dialog = editor.make(context);
        dialog->show();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        ASSERT_NE(window->HelpWindow(), nullptr) << editor.className;
        EXPECT_EQ(window->HelpWindow()->CurrentSection(), editor.screenshot) << editor.className;
        EXPECT_EQ(window->HelpWindow()->parentWidget(), dialog.get()) << editor.className;
        EXPECT_TRUE(window->HelpWindow()->isVisible()) << editor.className;
        dialog->hide();
    }
}

TEST(HelpTest, EverySectionTheProgramOpensIsInTheManual) {
    const QString manual = ManualHtml();
    ASSERT_FALSE(manual.isEmpty());
    for (const EditorDialog& editor : EditorDialogs()) {
        EXPECT_TRUE(manual.contains(QStringLiteral("<a name=\"%1\">").arg(editor.screenshot))) << editor.screenshot;
    }
    BotRecord bot{};
    AppSettings settings{};
    ScriptedPrompter prompter;
    CGeneralSettingsDlg general(settings);
    CFileLocationsDlg locations(bot, settings, prompter);
    CModelDirDlg modelDir(bot, settings, prompter);
    CProjectDirDlg projectDir(settings, prompter);
    CMainFileDlg mainFile(bot);
    CModelNameDlg modelName(bot);
    COpenGameBotDlg openGameBot(prompter);
    CTestInGameDlg testInGame(bot, settings);  // not opened: no trial runs
    for (QDialog* dialog : std::initializer_list<QDialog*>{&general, &locations, &modelDir, &projectDir, &mainFile,
                                                           &modelName, &openGameBot, &testInGame}) {
        const QString section = HelpSectionOf(*dialog);
        EXPECT_FALSE(section.isEmpty()) << dialog->windowTitle().toStdString();
        EXPECT_TRUE(manual.contains(QStringLiteral("<a name=\"%1\">").arg(section))) << section.toStdString();
    }
    // The placeholders are listed from the program's own table.
    EXPECT_FALSE(manual.contains("<!-- placeholders -->"));
    for (const ChatPlaceholder& placeholder : ChatPlaceholders()) {
        if (placeholder.givenIn == 0) continue;
        EXPECT_TRUE(manual.contains(FromLatin1(std::string(placeholder.name)))) << placeholder.name;
    }
}

TEST_F(MainWindowTest, TheStatusBarRepeatsTheLastResult) {
    Start();
    auto* status = Control<QStatusBar>(Main::kIdStatusBar);
    settings.OkCancel = false;  // no message after an editor: the status bar still tells
    window->SetEditor(kIdWeaponWeights, new QDialog);
    runner.scripts.push_back([](QDialog& dialog) { dialog.accept(); });
    Control<QPushButton>(kIdWeaponWeights)->click();
    EXPECT_EQ(status->currentMessage(), "Weapon weights changed");
    EXPECT_TRUE(prompter.messages.empty());

    Trigger(Main::kCmdCreateSource);  // refused: its message, on one line
    EXPECT_EQ(status->currentMessage(), "No directory given for source generation (Base Model Dir setting)");

    TempDir base;
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Tom");
    CopyBytesToField("Male", bot->gender, sizeof bot->gender);
    CopyBytesToField("tom_c.c", bot->main_file, sizeof bot->main_file);
    CopyBytesToField(base.str() + "/", settings.BaseDir, sizeof settings.BaseDir);
    settings.UseBotFold = 0;
    Trigger(Main::kCmdCreateSource);
    ASSERT_TRUE(std::filesystem::exists(base.file("scripts/tom.bot"))) << prompter.MessageTexts().back();
    EXPECT_EQ(status->currentMessage(), "Source created in " + FromLocalPath(base.str() + "/"));
}

class DropTest : public MainWindowTest {
protected:
    bool Drop(const std::string& path) { return DropFile(*window, path); }
};

TEST_F(DropTest, AProjectFileIsLoadedAfterTheQuestion) {
    auto saved = std::make_unique<BotRecord>();
    SetBotDefaults(*saved);
    CopyBytesToField("Dropped", saved->name, sizeof saved->name);
    ASSERT_EQ(WriteProjectFile(*saved, start.file("dropped.zlk")), ProjectFileResult::Ok);
    Start();
    window->show();
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Mine");
    prompter.saveChangesAnswers = {SaveChangesAnswer::Cancel};
    EXPECT_TRUE(Drop(start.file("dropped.zlk")));
    EXPECT_STREQ(bot->name, "Mine");

    prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
    EXPECT_TRUE(Drop(start.file("dropped.zlk")));
    EXPECT_STREQ(bot->name, "Dropped");
    EXPECT_EQ(window->windowTitle(), "dropped.zlk - Zelk");
    EXPECT_EQ(prompter.MessageTexts().back(), "File loaded");
}

TEST_F(DropTest, ABotEntryFileIsReadAsReadSourceReadsIt) {
    Start();
    window->show();
    EXPECT_TRUE(Drop(kTesterBot));
    EXPECT_STREQ(bot->name, "Mr Bot");
    EXPECT_EQ(window->windowTitle(), "untitled* - Zelk");
    EXPECT_EQ(prompter.MessageTexts().back().rfind("Source read successfully", 0), 0u);
    Trigger(Main::kCmdUndo);
    EXPECT_STREQ(bot->name, "");
}

TEST_F(DropTest, OtherFilesAreNotTaken) {
    Start();
    window->show();
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Mine");
    EXPECT_FALSE(Drop(start.file("notes.txt")));
    EXPECT_STREQ(bot->name, "Mine");
    EXPECT_TRUE(prompter.saveChangesQuestions.empty());
}

}  // namespace
}  // namespace zelk::test
