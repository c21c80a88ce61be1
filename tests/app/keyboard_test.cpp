// Keyboard order and names for assistive tools of the main window and the
// dialogs of its menu: Tab follows the layout and the order the window's
// controls are listed in, a dialog opens on its first box with the text
// selected, and every control says what it is.
#include <QTest>
#include <functional>
#include <memory>

#include "app/editor_registry.h"
#include "app/file_locations_dlg.h"
#include "app/general_settings_dlg.h"
#include "app/main_file_dlg.h"
#include "app/model_dir_dlg.h"
#include "app/model_name_dlg.h"
#include "app/project_dir_dlg.h"
#include "app_fixture.h"
#include "core/bot_defaults.h"
#include "qt/dialog_parts.h"
#include "qt/keyboard_order.h"
#include "support/gui_keyboard.h"

namespace zelk::test {
namespace {

// The ids as decimal text, the form in which the result of TabChainIds is compared.
QStringList Ids(std::initializer_list<int> ids) {
    QStringList names;
    for (int id : ids) names << QString::number(id);
    return names;
}

// make builds the dialog anew for each check from the fixture's bot, settings and prompter; a
// factory ignores those its dialog does not need.
struct MenuDialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(BotRecord&, AppSettings&, Prompter&)> make;
    QStringList tabOrder;  // empty: not checked here
};

std::vector<MenuDialogCase> MenuDialogs() {
    return {
        {"Model Directory",
         [](BotRecord& bot, AppSettings& settings, Prompter& prompter) {
             return std::make_unique<CModelDirDlg>(bot, settings, prompter);
         },
         Ids({CModelDirDlg::kIdBaseFolder, CModelDirDlg::kIdBrowse, CModelDirDlg::kIdBotFolder, kIdOk, kIdCancel})},
        {"project folder",
         [](BotRecord&, AppSettings& settings, Prompter& prompter) {
             return std::make_unique<CProjectDirDlg>(settings, prompter);
         },
         Ids({CProjectDirDlg::kIdFolder, CProjectDirDlg::kIdBrowse, kIdOk, kIdCancel})},
        {"Main File Location",
         [](BotRecord& bot, AppSettings&, Prompter&) { return std::make_unique<CMainFileDlg>(bot); },
         Ids({CMainFileDlg::kIdMainFile, kIdOk, kIdCancel})},
        {"Model Name", [](BotRecord& bot, AppSettings&, Prompter&) { return std::make_unique<CModelNameDlg>(bot); },
         Ids({CModelNameDlg::kIdModel, CModelNameDlg::kIdSkin, kIdOk, kIdCancel})},
        {"File Locations",
         [](BotRecord& bot, AppSettings& settings, Prompter& prompter) {
             return std::make_unique<CFileLocationsDlg>(bot, settings, prompter);
         },
         Ids({kIdLevelList, CFileLocationsDlg::kIdWeaponFile, CFileLocationsDlg::kIdChatFile,
              CFileLocationsDlg::kIdItemFile, kIdOk, kIdCancel, CFileLocationsDlg::kIdApplyToAll})},
        {"General Settings",
         [](BotRecord&, AppSettings& settings, Prompter&) { return std::make_unique<CGeneralSettingsDlg>(settings); },
         {}},
    };
}

// Checks each dialog from a script while the runner has it open, with the bot and settings shared
// by all dialogs of one test.
class MenuDialogKeyboardTest : public ::testing::Test {
protected:
    MenuDialogKeyboardTest() {
        SetBotDefaults(*bot);
        SetSettingsDefaults(settings);
        settings.TabSkill = true;  // the level list of File Locations takes part
    }

    // Opens the dialog through the runner, as the menu does, and hands it to
    // `check` while it is open.
    void OpenAndCheck(const MenuDialogCase& test, const std::function<void(QDialog&)>& check) {
        std::unique_ptr<QDialog> dialog = test.make(*bot, settings, prompter);
        // The captures by reference hold because Run, below, executes the script before this
        // function returns.
        runner.scripts.push_back([&](QDialog& opened) {
            opened.show();
            check(opened);
            // Cancel, so that the next dialog in the list does not start from values this one has
            // stored.
            PressCancel(opened);
        });
        runner.Run(*dialog);
    }

    std::unique_ptr<BotRecord> bot = std::make_unique<BotRecord>();
    AppSettings settings{};
    ScriptedPrompter prompter;
    ScriptedModalRunner runner;
};

TEST_F(MenuDialogKeyboardTest, TabFollowsTheLayout) {
    for (const MenuDialogCase& test : MenuDialogs()) {
        // General Settings gives no order, so it is left out here; the two tests below still cover
        // it.
        if (test.tabOrder.isEmpty()) continue;
        SCOPED_TRACE(test.name);
        OpenAndCheck(test, [&](QDialog& dialog) { EXPECT_EQ(TabChainIds(dialog), test.tabOrder); });
    }
}

TEST_F(MenuDialogKeyboardTest, EveryControlHasANameOfItsOwn) {
    for (const MenuDialogCase& test : MenuDialogs()) {
        SCOPED_TRACE(test.name);
        OpenAndCheck(test, [](QDialog& dialog) { ExpectEveryControlNamed(dialog); });
    }
}

// The first control of the Tab chain must have the focus, and if it is an edit box its whole text
// must be selected, so that typing replaces it. For other controls the cast gives null and only
// the focus is checked.
TEST_F(MenuDialogKeyboardTest, ADialogOpensOnItsFirstControlWithAnEditBoxsTextSelected) {
    for (const MenuDialogCase& test : MenuDialogs()) {
        SCOPED_TRACE(test.name);
        OpenAndCheck(test, [](QDialog& dialog) {
            QWidget* first = TabChain(dialog).front();
            EXPECT_EQ(dialog.focusWidget(), first);
            if (auto* edit = qobject_cast<QLineEdit*>(first)) {
                EXPECT_EQ(edit->selectedText(), edit->text());
            }
        });
    }
}

// Nothing is clicked or selected here: the keys go to whatever has the focus, so the test passes
// only if the base folder box has it with the prompt selected. OK adds the separator, so
// "/srv/game" is stored as "/srv/game/".
TEST_F(MenuDialogKeyboardTest, TypingIntoModelDirectoryReplacesThePrompt) {
    CModelDirDlg dialog(*bot, settings, prompter);
    runner.scripts.push_back([](QDialog& opened) {
        opened.show();
        QTest::keyClicks(opened.focusWidget(), "/srv/game");
        PressOk(opened);
    });
    ASSERT_EQ(runner.Run(dialog), QDialog::Accepted);
    EXPECT_EQ(std::string(settings.BaseDir), "/srv/game/");
}

TEST_F(MenuDialogKeyboardTest, FileLocationsNamesItsThreeBoxesByTheirFiles) {
    CFileLocationsDlg dialog(*bot, settings, prompter);
    EXPECT_EQ(AccessibleName(Control<QLineEdit>(dialog, CFileLocationsDlg::kIdWeaponFile)),
              "Weapon Weights File (name_w.c)");
    EXPECT_EQ(AccessibleName(Control<QLineEdit>(dialog, CFileLocationsDlg::kIdChatFile)), "Chat File (name_t.c)");
    EXPECT_EQ(AccessibleName(Control<QLineEdit>(dialog, CFileLocationsDlg::kIdItemFile)),
              "Item Weights File (name_i.c)");
}

class MainWindowKeyboardTest : public MainWindowTest {
protected:
    // BothTabs is saved along with TabSkill because the weight tab row is hidden without it. The
    // file must be written before Start for the window to open with both rows.
    void StartWithBothTabRows() {
        WriteSettingsFile([](AppSettings& saved) {
            saved.TabSkill = true;
            saved.BothTabs = true;
        });
        Start();
        // Start does not do this step, so it is made here, after the window's OnOpen and before
        // the Tab order and the first focus are checked.
        window->PrepareKeyboard();
        window->show();  // the tab rows lay out their tabs and hide their scroll buttons
    }
};

TEST_F(MainWindowKeyboardTest, TabGoesThroughTheIdentityTheMainFileThenEachTabRowWithItsButtons) {
    StartWithBothTabRows();
    EXPECT_EQ(TabChainIds(*window),
              Ids({CMainDlg::kIdName, CMainDlg::kIdFunName, CMainDlg::kIdGender, CMainDlg::kIdMainInfoFile,
                   kIdSkillTabs, kIdSkillVariables, kIdChatVariables, kIdPersonalityVariables, kIdWeightSkillTabs,
                   kIdItemWeights, kIdWeaponWeights, kIdChatConvos}));
}

TEST_F(MainWindowKeyboardTest, TheWindowOpensOnTheBotNameWithItsTextSelected) {
    StartWithBothTabRows();
    auto* name = Control<QLineEdit>(CMainDlg::kIdName);
    // Stops the test here if the box is not found, before name is dereferenced below.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(window->focusWidget(), name);
    EXPECT_EQ(name->selectedText(), name->text());
}

// Both rows are shown, so the weight tabs are there to be checked as well.
TEST_F(MainWindowKeyboardTest, EveryControlHasANameOfItsOwn) {
    StartWithBothTabRows();
    ExpectEveryControlNamed(*window);
}

}  // namespace
}  // namespace zelk::test
