// The main window's editor buttons and menu commands.
#include <QTabBar>
#include <filesystem>

#include "app/editor_registry.h"
#include "app_fixture.h"
#include "core/bot_commands.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;

// Drives the main window through its buttons and menu commands and checks what reaches the
// prompter, the bot record, the settings and the tabs. A test calls Start() first, then queues a
// closure in runner.scripts that plays the user inside the next dialog, and only then clicks or
// triggers, because the dialog opens and ends within that call. The prompter records messages and
// file dialogs in the order they appear, and hands out the file names and save-changes answers
// queued in it. RunEditor packs this order into one step for the editors behind buttons.
class EditorButtonTest : public MainWindowTest {
protected:
    // Runs the editor behind a button; the "editor" moves the level to
    // `skill` and ends with OK or Cancel.
    void RunEditor(int buttonId, std::int32_t AppSettings::*skill, int newSkill, bool ok) {
        // The script runs later, inside click(), so the captures are copies. The pointer to member
        // lets one helper move either CurrentSkill or CurrentWeightSkill.
        runner.scripts.push_back([this, skill, newSkill, ok](QDialog& dialog) {
            // The level is written before the dialog ends, so it has moved even when the editor is
            // cancelled.
            settings.*skill = newSkill;
            ok ? dialog.accept() : dialog.reject();
        });
        Control<QPushButton>(buttonId)->click();
    }
};

TEST_F(EditorButtonTest, ButtonWithoutAnEditorSaysSoAndIsDisabled) {
    Start();
    // Registering nullptr takes the editor away: the button must go grey and explain itself in its
    // tooltip, and a later registration must bring it back.
    window->SetEditor(kIdSkillVariables, nullptr);
    QPushButton* button = Control<QPushButton>(kIdSkillVariables);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->toolTip().isEmpty());
    window->SetEditor(kIdSkillVariables, new QDialog);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(EditorButtonTest, MessagesAndTabsFollowEveryEditor) {
    struct Case {
        int buttonId;
        const char* changed;
        const char* unchanged;
        int tabs;
        // The level the editor moves, which must belong to the tab row in `tabs`: CurrentSkill for
        // kIdSkillTabs, CurrentWeightSkill for kIdWeightSkillTabs.
        std::int32_t AppSettings::*skill;
    } cases[] = {
        {kIdSkillVariables, "Skill settings changed", "Skill settings NOT changed", kIdSkillTabs,
         &AppSettings::CurrentSkill},
        {kIdChatVariables, "Chat settings changed", "Chat settings NOT changed", kIdSkillTabs,
         &AppSettings::CurrentSkill},
        {kIdPersonalityVariables, "Personality settings changed", "Personality settings NOT changed", kIdSkillTabs,
         &AppSettings::CurrentSkill},
        {kIdItemWeights, "Item weights changed", "Item weights NOT changed", kIdWeightSkillTabs,
         &AppSettings::CurrentWeightSkill},
        {kIdWeaponWeights, "Weapon weights changed", "Weapon weights NOT changed", kIdWeightSkillTabs,
         &AppSettings::CurrentWeightSkill},
        {kIdChatConvos, "Chat convos changed", "Chat convos NOT changed", kIdWeightSkillTabs,
         &AppSettings::CurrentWeightSkill},
    };
    Start();  // the weight tabs are hidden: they follow all the same
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonId);
        window->SetEditor(c.buttonId, new QDialog);
        QTabBar* tabs = Control<QTabBar>(c.tabs);
        // Cleared for each case, so that messages[0] and the counts below belong to this editor
        // alone.
        prompter.messages.clear();

        settings.OkCancel = true;
        RunEditor(c.buttonId, c.skill, 5, true);
        // Cancel comes second and with another level, so the tab check below shows that the row
        // follows a cancelled editor too. Levels 1, 4 and 5 sit at tab indexes 0, 1 and 2, so
        // level 4 gives index 1.
        RunEditor(c.buttonId, c.skill, 4, false);
        EXPECT_EQ(prompter.MessageTexts(), (std::vector<std::string>{c.changed, c.unchanged}));
        EXPECT_EQ(prompter.messages[0].caption, "");
        EXPECT_EQ(tabs->currentIndex(), 1);

        // Without OkCancel the editor adds no message, so the count stays at the two from above,
        // but the tabs still go back to level 1, index 0.
        settings.OkCancel = false;
        RunEditor(c.buttonId, c.skill, 1, true);
        EXPECT_EQ(prompter.messages.size(), 2u);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
}

TEST_F(EditorButtonTest, SelectingTheFollowingTabRunsNoTabAction) {
    // The window takes its settings from the file at start-up, so the file has to be written
    // before Start().
    WriteSettingsFile([](AppSettings& s) { s.TabSkill = true; });
    Start();
    window->SetEditor(kIdSkillVariables, new QDialog);
    // A value other than 5, so that a tab action copying the new level into the weight level would
    // show.
    settings.CurrentWeightSkill = 4;
    RunEditor(kIdSkillVariables, &AppSettings::CurrentSkill, 5, true);
    EXPECT_EQ(Control<QTabBar>(kIdSkillTabs)->currentIndex(), 2);
    EXPECT_EQ(settings.CurrentWeightSkill, 4);  // a user's choice of Skill 5 would have moved it
}

TEST_F(MainWindowTest, MenuCommandsReachTheirCommands) {
    Start();
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Mr. Bot");

    // No file name is queued, so the dialog counts as cancelled. The suggested name is the bot's
    // name in lower case without dot and space: "Mr. Bot" gives mrbot.
    Trigger(Main::kCmdSaveBot);
    ASSERT_EQ(prompter.saveDialogs.size(), 1u);
    EXPECT_EQ(prompter.saveDialogs[0].title, "Save Your Zelk Bot");
    EXPECT_EQ(prompter.saveDialogs[0].suggestedName, "mrbot.zlk");

    // The save was cancelled: the typed name is dropped twice.
    prompter.saveChangesAnswers = {SaveChangesAnswer::Discard, SaveChangesAnswer::Discard};
    Trigger(Main::kCmdLoadBot);
    Trigger(Main::kCmdReadSource);
    // Both dialogs are cancelled as well, and are recorded in the order of the two commands.
    ASSERT_EQ(prompter.openDialogs.size(), 2u);
    EXPECT_EQ(prompter.openDialogs[0].title, "Load Your Zelk Bot");
    EXPECT_EQ(prompter.openDialogs[1].title, "Load Vorn Bot Source");

    Trigger(Main::kCmdCreateSource);  // BaseDir is empty
    EXPECT_EQ(prompter.MessageTexts().back(), "No directory given for source generation (Base Model Dir setting)");

    Trigger(Main::kCmdMakeDefaultBot);
    EXPECT_EQ(prompter.MessageTexts().back(), "Default bot set");
    EXPECT_TRUE(std::filesystem::exists(StartFolderFile(start.str(), "defbot.ini")));

    // The inner button has to be clicked while the dialog is still open; its message is then the
    // last one recorded.
    runner.scripts.push_back([](QDialog& about) {
        FindControl<QPushButton>(about, 1005)->click();
        PressOk(about);
    });
    Trigger(Main::kCmdAbout);
    EXPECT_EQ(runner.ranClasses.back(), "zelk::CAboutDlg");
    // rfind with position 0 can only match at the very start, so this tests for a prefix.
    EXPECT_EQ(prompter.messages.back().text.rfind("For complaints/catcalls/requests:\n", 0), 0u);
    EXPECT_FALSE(prompter.messages.back().caption.empty());
}

TEST_F(MainWindowTest, ModelDirectoryAndProjectFolderAreReported) {
    Start();
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Tom");
    // OK is pressed on the untouched proposal, which is made from the name: "Tom" gives "/tom".
    runner.scripts.push_back(PressOk);
    Trigger(Main::kCmdModelDir);
    // OkCancel is off here, yet the message appears: these two commands report their result in any
    // case.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, "Model Directory:");
    EXPECT_EQ(prompter.messages[0].text, "/tom");
    EXPECT_EQ(window->m_strLastModelDir, "/tom");

    runner.scripts.push_back(PressCancel);
    Trigger(Main::kCmdModelDir);
    runner.scripts.push_back(PressCancel);
    Trigger(Main::kCmdZelkDir);
    EXPECT_EQ(prompter.messages.size(), 1u);  // nothing after Cancel, whatever OkCancel says

    runner.scripts.push_back(PressOk);
    Trigger(Main::kCmdZelkDir);
    EXPECT_EQ(prompter.messages.back().caption, ".zlk Directory:");
    // OK on the untouched hint shows the hint as the message text but must not store it, so
    // ZelkDir stays empty.
    EXPECT_EQ(prompter.messages.back().text, "Enter .zlk Directory Here");
    EXPECT_STREQ(settings.ZelkDir, "");
}

TEST_F(MainWindowTest, FileNameDialogsAndTheirMessages) {
    Start();
    settings.OkCancel = true;
    // Queues the script, runs the command and returns a copy of the last message, which stays
    // valid when later messages are added. It suits only commands that show a message, otherwise
    // it would return an older one; that is why OkCancel is on.
    auto runWith = [&](int command, std::function<void(QDialog&)> script) {
        runner.scripts.push_back(std::move(script));
        Trigger(command);
        return prompter.messages.back();
    };
    auto setBox = [](QDialog& dialog, int id, const char* text) { FindControl<QLineEdit>(dialog, id)->setText(text); };

    // With the second box empty the name is reported without a slash.
    auto shown = runWith(Main::kCmdModelName, [&](QDialog& d) {
        setBox(d, 1281, "abc");
        setBox(d, 1282, "");
        PressOk(d);
    });
    EXPECT_EQ(shown.caption, "New Model name:");
    EXPECT_EQ(shown.text, "abc");
    // Only the second box is filled this time: the "abc" in the result comes from the earlier OK,
    // so the dialog opens with the stored name.
    shown = runWith(Main::kCmdModelName, [&](QDialog& d) {
        setBox(d, 1282, "xyz");
        PressOk(d);
    });
    EXPECT_EQ(shown.text, "abc/xyz");
    EXPECT_EQ(runWith(Main::kCmdModelName, PressCancel).text, "Model name unchanged");

    // The bot has no name, so the untouched proposal falls back to the stem "botname", and OK
    // stores it in the record.
    runner.scripts.push_back(PressOk);
    Control<QPushButton>(Main::kIdMainInfoFile)->click();
    EXPECT_EQ(prompter.MessageTexts().back(), "Main File Info changed");
    EXPECT_STREQ(bot->main_file, "botname_c.c");
    runner.scripts.push_back(PressCancel);
    Control<QPushButton>(Main::kIdMainInfoFile)->click();
    EXPECT_EQ(prompter.MessageTexts().back(), "Main File Info NOT changed");

    // File Locations moved to Nightmare and cancelled: the weight tabs follow.
    settings.TabSkill = true;
    // Item 2 is Skill 5. Cancel does not undo the change of level, so both the weight level and
    // its tab row must show it afterwards.
    shown = runWith(Main::kCmdFileLocations, [](QDialog& d) {
        PickItem(*FindControl<QComboBox>(d, 1018), 2);
        PressCancel(d);
    });
    EXPECT_EQ(shown.text, "File Locations NOT changed");
    EXPECT_EQ(settings.CurrentWeightSkill, 5);
    EXPECT_EQ(Control<QTabBar>(kIdWeightSkillTabs)->currentIndex(), 2);
    EXPECT_EQ(runWith(Main::kCmdFileLocations, PressOk).text, "File Locations changed");

    // Both dialogs are accepted again with OkCancel off, and the count must not grow.
    const std::size_t before = prompter.messages.size();
    settings.OkCancel = false;
    runner.scripts.push_back(PressOk);
    Trigger(Main::kCmdModelName);
    runner.scripts.push_back(PressOk);
    Trigger(Main::kCmdFileLocations);
    EXPECT_EQ(prompter.messages.size(), before);
}

// Export Package asks for the file, suggesting the cleaned name, and writes
// the package of the bot as the window shows it; Cancel writes nothing.
TEST_F(MainWindowTest, ExportPackageWritesThePackageTheUserNames) {
    Start();
    TypeInto(*Control<QLineEdit>(Main::kIdName), "Mr. Bot");
    runner.scripts.push_back(PressOk);
    Control<QPushButton>(Main::kIdMainInfoFile)->click();  // proposes mrbot_c.c
    // The package check below relies on this name, so the test stops here if it was not stored.
    ASSERT_STREQ(bot->main_file, "mrbot_c.c");
    prompter.messages.clear();

    // No file answer is queued yet, so this first export ends at the dialog, without a message.
    Trigger(Main::kCmdExportPackage);  // cancelled
    ASSERT_EQ(prompter.saveDialogs.size(), 1u);
    EXPECT_EQ(prompter.saveDialogs[0].title, "Export Package");
    EXPECT_EQ(prompter.saveDialogs[0].suggestedName, "mrbot.pk3");
    EXPECT_NE(prompter.saveDialogs[0].filter.find("*.pk3"), std::string::npos);
    EXPECT_TRUE(prompter.messages.empty());

    const std::string path = start.file("mrbot.pk3");
    prompter.fileAnswers.push_back(path);
    Trigger(Main::kCmdExportPackage);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text,
              "Package created:\n" + path +
                  "\nPackage contents: botfiles/bots/mrbot_c.c, botfiles/bots/mrbot_i.c, botfiles/bots/mrbot_t.c, "
                  "botfiles/bots/mrbot_w.c, scripts/mrbot.bot; put the package in the game's base folder");
    // A pk3 is a zip archive, and these four bytes open its first entry.
    EXPECT_EQ(ReadFileBytes(path).substr(0, 4), std::string("PK\x03\x04"));
}

}  // namespace
}  // namespace zelk::test
