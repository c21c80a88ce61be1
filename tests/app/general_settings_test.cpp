// General Settings, and what the main window does after it.
#include <QCheckBox>
#include <QTabBar>

#include "app/editor_registry.h"
#include "app/general_settings_dlg.h"
#include "app_fixture.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;
using Dlg = CGeneralSettingsDlg;

QCheckBox* Box(QDialog& dialog, int id) { return FindControl<QCheckBox>(dialog, id); }

// The dialog is opened through the menu command, so what the main window does once it closes is
// tested too.
class GeneralSettingsTest : public MainWindowTest {
protected:
    void Open(std::function<void(QDialog&)> script) {
        // Queued before the command is triggered, since the dialog runs and closes inside Trigger.
        runner.scripts.push_back(std::move(script));
        Trigger(Main::kCmdGeneralSettings);
    }
};

TEST_F(GeneralSettingsTest, BoxesShowTheFlagsAndTheirClicksKeepThePairSound) {
    WriteSettingsFile([](AppSettings& s) {
        s.BothTabs = true;  // without TabSkill, as a settings file can give
        s.FineTune = s.OkCancel = true;
        s.ApplyAll = s.BuildFold = false;
    });
    Start();
    Open([](QDialog& d) {
        const std::pair<int, bool> shown[] = {
            {Dlg::kIdTabSkill, false}, {Dlg::kIdBothTabs, true},   {Dlg::kIdApplyAll, false}, {Dlg::kIdFineTune, true},
            {Dlg::kIdOkCancel, true},  {Dlg::kIdBuildFold, false}, {Dlg::kIdUseBotFold, true}};
        for (auto [id, checked] : shown) EXPECT_EQ(Box(d, id)->isChecked(), checked) << id;
        EXPECT_TRUE(Box(d, Dlg::kIdBothTabs)->isEnabled());

        Box(d, Dlg::kIdTabSkill)->click();  // set: nothing else moves
        EXPECT_TRUE(Box(d, Dlg::kIdBothTabs)->isChecked());
        Box(d, Dlg::kIdTabSkill)->click();  // cleared: takes the independent tabs along
        EXPECT_FALSE(Box(d, Dlg::kIdBothTabs)->isChecked());
        Box(d, Dlg::kIdBothTabs)->click();  // set: sets the per-level weights too
        EXPECT_TRUE(Box(d, Dlg::kIdTabSkill)->isChecked());
        PressCancel(d);
    });
    EXPECT_FALSE(settings.TabSkill);
    EXPECT_TRUE(settings.BothTabs && settings.FineTune);
    EXPECT_FALSE(settings.ApplyAll);
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"General settings NOT changed"});
}

// BothTabs without TabSkill leaves the weight tabs hidden at the start, but OK goes by BothTabs:
// it shows the row and takes the level from it.
TEST_F(GeneralSettingsTest, OkWithTheOddPairKeepsItAndShowsTheWeightTabs) {
    WriteSettingsFile([](AppSettings& s) { s.BothTabs = true; });
    Start();
    EXPECT_TRUE(Control<QTabBar>(kIdWeightSkillTabs)->isHidden());
    {
        // Blocked signals keep the window from reacting to the tab change, so level 4 can come
        // only from OK. The block ends with the braces, before the dialog runs.
        QSignalBlocker quiet(Control<QTabBar>(kIdWeightSkillTabs));
        Control<QTabBar>(kIdWeightSkillTabs)->setCurrentIndex(1);
    }
    Open(PressOk);
    EXPECT_FALSE(settings.TabSkill);
    EXPECT_TRUE(settings.BothTabs);
    EXPECT_FALSE(Control<QTabBar>(kIdWeightSkillTabs)->isHidden());
    EXPECT_EQ(settings.CurrentWeightSkill, 4);  // from the selected weight tab
    EXPECT_TRUE(prompter.messages.empty());
}

// Skill tab 2 stands for level 5 and weight tab 1 for level 4, so the expected number tells which
// row was read; with per-level weights off the level is 1.
TEST_F(GeneralSettingsTest, OkSetsTheWeightLevel) {
    struct Case {
        bool tabSkill, bothTabs;
        int expected;
    } cases[] = {
        {false, false, 1},  // whatever the tabs show
        {true, false, 5},   // the characteristic tab's level
        {true, true, 4},    // the weight tab's level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tabSkill << c.bothTabs);
        Start();
        Control<QTabBar>(kIdSkillTabs)->setCurrentIndex(2);
        Control<QTabBar>(kIdWeightSkillTabs)->setCurrentIndex(1);
        Open([&](QDialog& d) {
            // Clicks only where a box differs, so a round does not depend on how the last one left
            // the settings. TabSkill goes first: clearing it also clears BothTabs, and the next
            // line then sees the box as it stands.
            if (Box(d, Dlg::kIdTabSkill)->isChecked() != c.tabSkill) Box(d, Dlg::kIdTabSkill)->click();
            if (Box(d, Dlg::kIdBothTabs)->isChecked() != c.bothTabs) Box(d, Dlg::kIdBothTabs)->click();
            PressOk(d);
        });
        EXPECT_EQ(settings.TabSkill, c.tabSkill);
        EXPECT_EQ(settings.BothTabs, c.bothTabs);
        EXPECT_EQ(settings.CurrentWeightSkill, c.expected);
        EXPECT_EQ(Control<QTabBar>(kIdWeightSkillTabs)->isHidden(), !c.bothTabs);
    }
}

// The first OK turns OkCancel on and is reported at once. The second turns it off and adds no
// message, so the count stays at one.
TEST_F(GeneralSettingsTest, VerificationMessageFollowsTheNewValue) {
    Start();
    Open([](QDialog& d) {
        Box(d, Dlg::kIdOkCancel)->click();
        PressOk(d);
    });
    EXPECT_TRUE(settings.OkCancel);
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"General settings changed"});
    Open([](QDialog& d) {
        Box(d, Dlg::kIdOkCancel)->click();
        PressOk(d);
    });
    EXPECT_FALSE(settings.OkCancel);
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(GeneralSettingsTest, CancelAfterClicksChangesNothing) {
    Start();
    Control<QTabBar>(kIdSkillTabs)->setCurrentIndex(1);
    const AppSettings before = settings;
    Open([](QDialog& d) {
        for (int id : {Dlg::kIdTabSkill, Dlg::kIdBothTabs, Dlg::kIdApplyAll, Dlg::kIdFineTune, Dlg::kIdOkCancel,
                       Dlg::kIdBuildFold, Dlg::kIdUseBotFold}) {
            Box(d, id)->click();
        }
        PressCancel(d);
    });
    for (bool AppSettings::*flag :
         {&AppSettings::TabSkill, &AppSettings::BothTabs, &AppSettings::ApplyAll, &AppSettings::FineTune,
          &AppSettings::OkCancel, &AppSettings::BuildFold, &AppSettings::UseBotFold}) {
        EXPECT_EQ(settings.*flag, before.*flag);
    }
    EXPECT_EQ(settings.CurrentSkill, before.CurrentSkill);
    EXPECT_EQ(settings.CurrentWeightSkill, before.CurrentWeightSkill);
}

}  // namespace
}  // namespace zelk::test
