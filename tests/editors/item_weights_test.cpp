// Item Weights and its three sub-dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor_fixture.h"
#include "editors/item_weights_dlg.h"

namespace zelk::test {
namespace {

// One case drives each of the parameterised tests below. The two texts are the complete messages
// expected after OK and after Cancel in the sub-dialog while OkCancel is on.
struct SubDialogCase {
    int buttonId;
    const char* className;
    const char* field;  // one of the sub-dialog's eight
    const char* changed;
    const char* notChanged;
};

// The class names keep their namespace because they are compared with the names the runner
// records.
const SubDialogCase kSubDialogs[] = {
    {CItemWeightsDlg::kIdInitialWeapons, "zelk::CInitialWeaponWeightsDlg", "iw_railgun",
     "Initial Weapon Weight settings changed", "Initial Weapon Weight settings NOT changed"},
    {CItemWeightsDlg::kIdInitialPowerups, "zelk::CInitialPowerupWeightsDlg", "pw_flight",
     "Initial Item Weight settings changed", "Initial Item Weight settings NOT changed"},
    {CItemWeightsDlg::kIdCollectedWeapons, "zelk::CCollectedWeaponWeightsDlg", "gww_lightning",
     "Collected Weapon Weight settings changed", "Collected Weapon Weight settings NOT changed"},
};

class ItemWeightsTest : public EditorTest, public testing::WithParamInterface<SubDialogCase> {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        settings.TabSkill = true;
        settings.OkCancel = true;
        // Skill 4 is index 1, both in the level list and in bot.skills.
        settings.CurrentWeightSkill = 4;
    }

    // Item Weights at Hardcore: a health value is typed, the sub-dialog runs
    // `inner`, then `after` works Item Weights again.
    void RunWithSubDialog(ScriptedModalRunner::Script inner, ScriptedModalRunner::Script after) {
        // The click opens the sub-dialog inside this script, and the next queued script plays
        // there. Only when the sub-dialog has closed does the click return and `after` begin, with
        // Item Weights still open.
        runner.scripts.push_back([this, after](QDialog& d) {
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 1);
            Type(items, "fs_health", "123");
            Click(d, GetParam().buttonId);
            after(d);
        });
        // Must be queued second, since the runner hands scripts out in the order in which dialogs
        // open.
        runner.scripts.push_back(inner);
        runner.Run(items);
        // Item Weights is entry 0 and the sub-dialog entry 1. A click that opened nothing would
        // leave one entry.
        ASSERT_EQ(runner.ranClasses.size(), 2u);
        EXPECT_EQ(runner.ranClasses[1], GetParam().className);
    }

    // Constructed before SetUp chooses the level, so the level is expected to be read on opening.
    CItemWeightsDlg items{bot, settings, runner, prompter};
};

TEST_P(ItemWeightsTest, OkInsideKeepsTheTypedTextAndFollowsTheSubDialogsLevel) {
    const SubDialogCase& c = GetParam();
    RunWithSubDialog(
        [&](QDialog& d) {
            auto& sub = dynamic_cast<CSliderDlg&>(d);
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 1);
            PickLevel(d, 2);
            Type(sub, c.field, "321");
            PressOk(d);
        },
        [&](QDialog& d) {
            EXPECT_EQ(settings.CurrentWeightSkill, 5);
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 2);
            EXPECT_EQ(items.WorkingCopy().skills[1].items.fs_health, 123);  // saved at the switch
            Type(items, "fs_armor", "7");
            PressOk(d);
        });
    const RecordField& field = *FindSkillIntField(c.field);
    EXPECT_EQ(FieldValue(bot.skills[2], field), 321);
    EXPECT_EQ(bot.skills[1].items.fs_health, 123);
    EXPECT_EQ(bot.skills[2].items.fs_armor, 7);
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{c.changed});
}

TEST_P(ItemWeightsTest, CancelInsideKeepsTheLevelAndTheTypedText) {
    const SubDialogCase& c = GetParam();
    const BotRecord before = bot;
    RunWithSubDialog(
        [&](QDialog& d) {
            PickLevel(d, 2);
            Type(dynamic_cast<CSliderDlg&>(d), c.field, "321");
            PressCancel(d);
        },
        [&](QDialog& d) {
            EXPECT_EQ(settings.CurrentWeightSkill, 4);
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 1);
            PressOk(d);
        });
    EXPECT_EQ(bot.skills[1].items.fs_health, 123);
    const RecordField& field = *FindSkillIntField(c.field);
    EXPECT_EQ(FieldValue(bot.skills[2], field), FieldValue(before.skills[2], field));
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{c.notChanged});
}

// The sub-dialog's values are the ones it stored, the boxes of Item Weights
// keep what they show, and both reach the bot with Item Weights' OK only:
// its Cancel undoes the sub-dialog's OK too.
TEST_P(ItemWeightsTest, OkInsideKeepsEveryTypedBoxAndWaitsForTheOutsideOk) {
    const SubDialogCase& c = GetParam();
    const RecordField& field = *FindSkillIntField(c.field);
    for (const bool okOutside : {true, false}) {
        SetUp();
        settings.OkCancel = false;
        runner.ranClasses.clear();
        const BotRecord before = bot;
        RunWithSubDialog(
            [&](QDialog& d) {
                Type(dynamic_cast<CSliderDlg&>(d), c.field, "321");
                PressOk(d);
                EXPECT_EQ(FieldValue(bot.skills[1], field), FieldValue(before.skills[1], field));
            },
            [&](QDialog& d) {
                EXPECT_EQ(Text(items, "fs_health"), "123");
                Type(items, "flag_weight", "999");
                okOutside ? PressOk(d) : PressCancel(d);
            });
        if (okOutside) {
            EXPECT_EQ(FieldValue(bot.skills[1], field), 321);
            EXPECT_EQ(bot.skills[1].items.fs_health, 123);
            EXPECT_EQ(bot.skills[1].items.flag_weight, 999);
        } else {
            EXPECT_EQ(std::memcmp(&bot, &before, sizeof bot), 0);
        }
        EXPECT_TRUE(prompter.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(SubDialogs, ItemWeightsTest, testing::ValuesIn(kSubDialogs),
                         [](const testing::TestParamInfo<SubDialogCase>& info) {
                             // GoogleTest allows no colons in a test name, so the namespace is cut
                             // off.
                             return std::string(info.param.className).substr(std::string("zelk::").size());
                         });

TEST_F(EditorTest, ItemWeightsOpensItsDefaults) {
    CItemWeightsDlg items(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(Text(items, "fs_health"), "1");
        EXPECT_EQ(Text(items, "fs_armor"), "2");
        EXPECT_EQ(Text(items, "flag_weight"), "50");
        Click(d, CItemWeightsDlg::kIdInitialWeapons);
    });
    runner.scripts.push_back([&](QDialog& d) {
        auto& sub = dynamic_cast<CSliderDlg&>(d);
        EXPECT_EQ(Text(sub, "iw_shotgun"), "500");
        // The default of 500 is also the top of the range, so the slider has to stand at its end.
        EXPECT_EQ(Slider(sub, "iw_shotgun").value(), Slider(sub, "iw_shotgun").maximum());
    });
    runner.Run(items);
}

}  // namespace
}  // namespace zelk::test
