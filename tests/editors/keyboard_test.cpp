// Keyboard order and names for assistive tools of every editor dialog the
// registry lists: Tab follows the layout, the dialog opens on its first
// control, and every control says what it is.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "all_dialogs.h"
#include "editor_fixture.h"
#include "editors/chat/chat_responses_dlg.h"
#include "editors/chat_settings_dlg.h"
#include "editors/item_weights_dlg.h"
#include "editors/skill_dlg.h"
#include "qt/keyboard_order.h"
#include "support/gui_keyboard.h"

namespace zelk::test {
namespace {

class KeyboardTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Every control shown and enabled: level lists and Apply to All too.
        settings.TabSkill = true;
        settings.ApplyAll = true;
    }

    // Opens the registry's dialog through the runner, as the editor does, and
    // hands it to `check` while it is open.
    void OpenAndCheck(const EditorDialog& editor, const std::function<void(QDialog&)>& check) {
        // Made without a dialog-specific setup step, so a test that must fill a dialog before it
        // opens does not use this helper.
        std::unique_ptr<QDialog> dialog = editor.make({bot, settings, runner, prompter, nullptr});
        // The script borrows the local dialog and `check` by reference, which holds because Run
        // plays it before this method returns.
        runner.scripts.push_back([&](QDialog& opened) {
            opened.show();
            check(opened);
            // Cancel closes the dialog without storing, as the loops below open one dialog after
            // another on the same bot.
            PressCancel(opened);
        });
        runner.Run(*dialog);
    }
};

QString Id(int id) { return QString::number(id); }

QStringList Ids(std::initializer_list<int> ids) {
    QStringList names;
    for (int id : ids) names << Id(id);
    return names;
}

// Searches nested widgets too, but takes only a button whose window is this dialog. Without one it
// returns an empty string, which then stands as an entry of its own in the expected order.
QString ApplyToAllId(const QDialog& dialog) {
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "&Apply to All" && button->window() == &dialog) return button->objectName();
    }
    return {};
}

// What a slider dialog adds before and after its rows, in the order Tab visits it.
struct AddedControls {
    QStringList beforeRows;
    QStringList afterRows;
};

// Lists only the dialogs with controls besides their rows and the usual buttons. A dialog that is
// not listed counts as having none, so a slider dialog that gains an extra control in the tab
// order needs an entry here.
const std::map<std::string, AddedControls>& SliderDialogAdditions() {
    static const std::map<std::string, AddedControls> additions = {
        {"CSkillDlg", {{}, Ids({CSkillDlg::kIdWeaponSpecific})}},
        {"CChatSettingsDlg", {Ids({CChatSettingsDlg::kIdChatName}), {}}},
        {"CItemWeightsDlg",
         {{},
          Ids({CItemWeightsDlg::kIdInitialWeapons, CItemWeightsDlg::kIdInitialPowerups,
               CItemWeightsDlg::kIdCollectedWeapons})}},
    };
    return additions;
}

TEST_F(KeyboardTest, SliderDialogsTabFromTheLevelListThroughTheRowsInTableOrderToTheButtons) {
    for (const DialogMaker& maker : AllSliderDialogs()) {
        SCOPED_TRACE(maker.name);
        const auto found = SliderDialogAdditions().find(maker.name);
        const AddedControls added = found != SliderDialogAdditions().end() ? found->second : AddedControls{};
        OpenAndCheck(*maker.editor, [&](QDialog& dialog) {
            QStringList expected{Id(kIdLevelList)};
            expected << added.beforeRows;
            // Each row adds its slider and then its edit box, so two rows give four ids in a row.
            // The cast holds because the list being walked contains only dialogs that already
            // passed a dynamic cast to CSliderDlg.
            for (const SliderBinding& row : static_cast<CSliderDlg&>(dialog).Rows()) {
                expected << Id(row.sliderId) << Id(row.editId);
            }
            expected << added.afterRows << Id(kIdOk) << Id(kIdCancel) << ApplyToAllId(dialog);
            EXPECT_EQ(TabChainIds(dialog), expected);
        });
    }
}

TEST_F(KeyboardTest, ChatConvosTabsThroughEachGroupOfSituationsInReadingOrder) {
    OpenAndCheck(*FindEditorOfButton(kIdChatConvos), [&](QDialog& dialog) {
        // Group boxes in reading order, each group's buttons in reading order.
        auto position = [&](const QWidget* widget) {
            const QWidget* group = widget->parentWidget();
            // Tuples compare from the left, so the group decides before the button's own place,
            // which is relative to its group. A button at y 40 in a group at x 0 precedes one at y
            // 10 in a group at x 200 when both groups have the same y. Groups count as one line
            // only if their y is exactly equal.
            return std::make_tuple(group->y(), group->x(), widget->y(), widget->x());
        };
        std::vector<QPushButton*> situations;
        for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
            for (QPushButton* button : group->findChildren<QPushButton*>()) situations.push_back(button);
        }
        // Qt returns children in the order they were added, which need not match the layout, so
        // the expected order is worked out from positions.
        std::sort(situations.begin(), situations.end(),
                  [&](const QWidget* a, const QWidget* b) { return position(a) < position(b); });
        QStringList expected{Id(kIdLevelList)};
        for (const QPushButton* button : situations) expected << button->objectName();
        expected << Id(kIdOk) << Id(kIdCancel) << ApplyToAllId(dialog);
        EXPECT_EQ(TabChainIds(dialog), expected);
    });
}

TEST_F(KeyboardTest, ChatResponsesTabsThroughTheResponsesThenThePlaceholdersThenTheButtons) {
    const EditorDialog* responses = nullptr;
    for (const EditorDialog& editor : EditorDialogs()) {
        if (std::string_view(editor.className) == "CChatResponsesDlg") responses = &editor;
    }
    ASSERT_NE(responses, nullptr);
    OpenAndCheck(*responses, [&](QDialog& dialog) {
        QStringList expected;
        for (int id : CChatResponsesDlg::kIdResponseBoxes) expected << Id(id);
        expected << Ids({CChatResponsesDlg::kIdPlaceholderList, CChatResponsesDlg::kIdInsert, kIdOk, kIdCancel});
        EXPECT_EQ(TabChainIds(dialog), expected);
    });
}

TEST_F(KeyboardTest, EveryEditorOpensOnItsFirstControlWithAnEditBoxsTextSelected) {
    for (const EditorDialog& editor : EditorDialogs()) {
        // Its Insert would replace a selected line: tested below.
        if (std::string_view(editor.className) == "CChatResponsesDlg") continue;
        SCOPED_TRACE(editor.className);
        OpenAndCheck(editor, [&](QDialog& dialog) {
            QWidget* first = TabChain(dialog).front();
            // The dialog's own focusWidget is the child that holds or will receive focus when the
            // window is active, so this check does not need the window to be activated.
            EXPECT_EQ(dialog.focusWidget(), first);
            if (auto* edit = qobject_cast<QLineEdit*>(first)) {
                // An empty box passes as well, since both texts are then empty.
                EXPECT_EQ(edit->selectedText(), edit->text());
            }
        });
    }
}

TEST_F(KeyboardTest, ChatResponsesOpensOnTheFirstResponseSoThatInsertAddsToItAndReplacesNothing) {
    const EditorDialog* responses = nullptr;
    for (const EditorDialog& editor : EditorDialogs()) {
        if (std::string_view(editor.className) == "CChatResponsesDlg") responses = &editor;
    }
    ASSERT_NE(responses, nullptr);
    std::unique_ptr<QDialog> made = responses->make({bot, settings, runner, prompter, nullptr});
    auto& dialog = static_cast<CChatResponsesDlg&>(*made);
    dialog.SetTitle("Game Exit");
    dialog.SetResponses({"Good game ", "", "", "", ""});
    // A first opening that leaves the focus in Response 5: the next one
    // opens on Response 1 all the same.
    runner.scripts.push_back([](QDialog& opened) {
        opened.show();
        opened.activateWindow();
        QCoreApplication::processEvents();
        Control<QLineEdit>(opened, CChatResponsesDlg::kIdResponseBoxes[4]).setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        opened.hide();
        PressCancel(opened);
    });
    ASSERT_EQ(runner.Run(dialog), QDialog::Rejected);
    runner.scripts.push_back([](QDialog& opened) {
        opened.show();
        opened.activateWindow();  // focus events flow as in the real window
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &Control<QLineEdit>(opened, CChatResponsesDlg::kIdResponseBoxes[0]));
        auto& placeholders = Control<QComboBox>(opened, CChatResponsesDlg::kIdPlaceholderList);
        placeholders.setFocus();  // the user goes to the list, then presses Insert
        Click(opened, CChatResponsesDlg::kIdInsert);
        PressOk(opened);
    });
    ASSERT_EQ(runner.Run(dialog), QDialog::Accepted);
    const QString& first = dialog.GetResponses()[0];
    EXPECT_TRUE(first.startsWith("Good game ")) << first.toStdString();
    EXPECT_GT(first.size(), QString("Good game ").size()) << first.toStdString();
}

TEST_F(KeyboardTest, EveryControlOfEveryEditorHasANameOfItsOwn) {
    for (const EditorDialog& editor : EditorDialogs()) {
        SCOPED_TRACE(editor.className);
        OpenAndCheck(editor, [](QDialog& dialog) { ExpectEveryControlNamed(dialog); });
    }
}

TEST_F(KeyboardTest, SlidersAndBoxesAreNamedByTheirRowAndTheGroupWhereTwoRowsShareALabel) {
    struct Case {
        const char* dialog;
        const char* field;
        const char* name;
    };
    // Machinegun labels a single row in its dialog and stays short. Rocket Launcher labels one row
    // under Aim Accuracy and another under Aim Skill, so each name adds its group to tell them
    // apart.
    const Case cases[] = {
        {"CSkillDlg", "attack_skill", "Attack Skill"},
        {"CChatSettingsDlg", "chat_misc", "Misc."},
        {"CWeaponAimDlg", "aim_accuracy_machinegun", "Machinegun"},
        {"CWeaponAimDlg", "aim_accuracy_rocketlauncher", "Rocket Launcher (Aim Accuracy)"},
        {"CWeaponAimDlg", "aim_skill_rocketlauncher", "Rocket Launcher (Aim Skill)"},
        {"CWeaponAimDlg", "aim_skill_bfg10k", "BFG10K (Aim Skill)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.field);
        // The dialog is not run, so the names have to be set during construction.
        auto dialog = MakeDialog(test.dialog, bot, settings, runner, prompter);
        EXPECT_EQ(AccessibleName(Slider(*dialog, test.field)), test.name);
        EXPECT_EQ(AccessibleName(Edit(*dialog, test.field)), test.name);
    }
}

TEST_F(KeyboardTest, ASlidersValueIsReadableByAssistiveTools) {
    bot.skills[0].attack_skill = 570;
    settings.CurrentSkill = 1;
    auto dialog = MakeDialog("CSkillDlg", bot, settings, runner, prompter);
    // Called directly to load the values without the runner. Skill 1 selects level 0, where 570
    // was stored above.
    dialog->OnOpen();
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(&Slider(*dialog, "attack_skill"));
    ASSERT_NE(slider->valueInterface(), nullptr);
    // The slider reports the stored integer, 570 out of 1000, and not the text of the edit box.
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 570);
    EXPECT_EQ(slider->valueInterface()->maximumValue().toInt(), 1000);
}

}  // namespace
}  // namespace zelk::test
