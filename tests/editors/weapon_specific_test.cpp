// Skill Settings' "&Weapon Specific Aim/Skill" button and the dialog it opens.
#include <gtest/gtest.h>

#include <cstring>

#include "editor_fixture.h"
#include "editors/skill_dlg.h"

namespace zelk::test {
namespace {

// Skill Settings gives one of these two messages after the inner dialog closes, and only when
// OkCancel is on.
constexpr const char* kChanged = "Weapon Specific Aim Accuracy/Skill settings changed";
constexpr const char* kNotChanged = "Weapon Specific Aim Accuracy/Skill settings NOT changed";

class WeaponSpecificTest : public EditorTest {
protected:
    // In Skill Settings at Beginning: attack skill .420 is taken in by a
    // slider release, then .999 is typed and not taken in; then the button.
    void OpenWeaponSpecific(ScriptedModalRunner::Script inner, ScriptedModalRunner::Script after) {
        // The order of the two scripts matters. The first runs in Skill Settings, and its click
        // opens the inner dialog, which takes the second. The click returns only when that dialog
        // has closed, so "after" sees Skill Settings as it goes on.
        runner.scripts.push_back([this, after](QDialog& d) {
            Type(skill, "attack_skill", ".420");
            // A release on one slider stores the texts of the other boxes too, so attack_skill 420
            // enters the working copy here.
            ReleaseAt(skill, "aim_skill", 250);
            Type(skill, "attack_skill", ".999");
            Click(d, CSkillDlg::kIdWeaponSpecific);
            after(d);
        });
        runner.scripts.push_back(inner);
        runner.Run(skill);
    }

    // Built from members of the base fixture, which exist before it. It keeps references to
    // nothing of the test body, so the scripts may use it throughout the run.
    CSkillDlg skill{bot, settings, runner, prompter};
};

TEST_F(WeaponSpecificTest, OkInsideBringsTheWeaponValuesAndTheLevelBack) {
    settings.OkCancel = true;
    OpenWeaponSpecific(
        [&](QDialog& d) {
            auto& aim = dynamic_cast<CSliderDlg&>(d);
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 0);
            PickLevel(d, 1);
            Type(aim, "aim_accuracy_machinegun", ".123");
            Type(aim, "aim_skill_bfg10k", ".456");
            PressOk(d);
            // Into Skill Settings' working copy; the bot waits for its OK.
            EXPECT_EQ(skill.WorkingCopy().skills[1].aim_accuracy_machinegun, 123);
            EXPECT_NE(bot.skills[1].aim_accuracy_machinegun, 123);
        },
        [&](QDialog& d) {
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 1);
            EXPECT_EQ(settings.CurrentSkill, 4);
            EXPECT_EQ(skill.WorkingCopy().skills[0].attack_skill, 999);  // what the box showed
            EXPECT_EQ(Text(skill, "attack_skill"), "1.00");              // Hardcore's
            PressOk(d);
        });
    EXPECT_EQ(runner.ranClasses, (std::vector<std::string>{"zelk::CSkillDlg", "zelk::CWeaponAimDlg"}));
    EXPECT_EQ(bot.skills[0].attack_skill, 999);
    EXPECT_EQ(bot.skills[1].aim_accuracy_machinegun, 123);
    EXPECT_EQ(bot.skills[1].aim_skill_bfg10k, 456);
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{kChanged});
}

TEST_F(WeaponSpecificTest, OkInsideOnTheSameLevelKeepsTheSevenTypedBoxes) {
    const char* const typed[][2] = {{"attack_skill", ".11"}, {"aim_accuracy", ".22"}, {"view_maxchange", "33"},
                                    {"firethrottle", ".44"}, {"aim_skill", ".55"},    {"view_factor", ".66"},
                                    {"reactiontime", "1.77"}};
    runner.scripts.push_back([&](QDialog& d) {
        for (const auto& box : typed) Type(skill, box[0], box[1]);
        Click(d, CSkillDlg::kIdWeaponSpecific);
        for (const auto& box : typed) EXPECT_EQ(Text(skill, box[0]), box[1]) << box[0];
        PressOk(d);
    });
    runner.scripts.push_back([&](QDialog& d) {
        Type(dynamic_cast<CSliderDlg&>(d), "aim_accuracy_railgun", ".777");
        PressOk(d);
    });
    runner.Run(skill);
    const SkillBlock& block = bot.skills[0];
    EXPECT_EQ(block.attack_skill, 110);
    EXPECT_EQ(block.aim_accuracy, 220);
    EXPECT_EQ(block.view_maxchange, 33);
    EXPECT_EQ(block.firethrottle, 440);
    EXPECT_EQ(block.aim_skill, 550);
    EXPECT_EQ(block.view_factor, 660);
    EXPECT_EQ(block.reactiontime, 177);
    EXPECT_EQ(block.aim_accuracy_railgun, 777);
}

TEST_F(WeaponSpecificTest, CancelOutsideUndoesTheOkInside) {
    prompter.yesNoAnswers.push_back(true);
    const BotRecord before = bot;
    OpenWeaponSpecific(
        [&](QDialog& d) {
            Type(dynamic_cast<CSliderDlg&>(d), "aim_accuracy_railgun", ".777");
            Click(d, CWeaponAimDlg::kIdApplyToAll);
            PressOk(d);
        },
        [&](QDialog& d) { PressCancel(d); });
    EXPECT_EQ(std::memcmp(&bot, &before, sizeof bot), 0);
    EXPECT_EQ(prompter.MessageTexts(),
              std::vector<std::string>{"These settings have been applied to all skill levels"});
}

TEST_F(WeaponSpecificTest, EscapeOutsideIsCancelAndUndoesTheOkInside) {
    const BotRecord before = bot;
    OpenWeaponSpecific(
        [&](QDialog& d) {
            Type(dynamic_cast<CSliderDlg&>(d), "aim_accuracy_railgun", ".777");
            PressOk(d);
        },
        [&](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(skill.result(), QDialog::Rejected);
    EXPECT_EQ(std::memcmp(&bot, &before, sizeof bot), 0);
}

TEST_F(WeaponSpecificTest, ApplyToAllAndOkInsideReachAllLevelsWithTheOkOutside) {
    prompter.yesNoAnswers.push_back(true);
    OpenWeaponSpecific(
        [&](QDialog& d) {
            Type(dynamic_cast<CSliderDlg&>(d), "aim_skill_plasmagun", ".111");
            Click(d, CWeaponAimDlg::kIdApplyToAll);
            PressOk(d);
        },
        [&](QDialog& d) { PressOk(d); });
    for (const SkillBlock& block : bot.skills) EXPECT_EQ(block.aim_skill_plasmagun, 111);
}

// Apply to All and the level switch both took effect inside the inner dialog, and Cancel has to
// undo both. Skill Settings puts CurrentSkill back from 5 to 1, although a cancelled dialog opened
// on its own keeps the new level. Since the level is the old one, the boxes are not reloaded and
// .999 is stored by OK.
TEST_F(WeaponSpecificTest, CancelInsideBringsNothingBackAndRestoresTheLevel) {
    settings.OkCancel = true;
    prompter.yesNoAnswers.push_back(true);
    const BotRecord before = bot;
    OpenWeaponSpecific(
        [&](QDialog& d) {
            Click(d, CWeaponAimDlg::kIdApplyToAll);
            PickLevel(d, 2);
            EXPECT_EQ(settings.CurrentSkill, 5);
            PressCancel(d);
        },
        [&](QDialog& d) {
            EXPECT_EQ(settings.CurrentSkill, 1);
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 0);
            EXPECT_EQ(Text(skill, "attack_skill"), ".999");  // typed text stays
            PressOk(d);
        });
    EXPECT_EQ(bot.skills[0].attack_skill, 999);
    for (int level = 0; level < kSkillLevels; ++level) {
        EXPECT_EQ(bot.skills[level].aim_accuracy_shotgun, before.skills[level].aim_accuracy_shotgun);
    }
    // The order shows who spoke when: the inner dialog reports the applied settings first, and
    // Skill Settings adds its own message after the Cancel.
    EXPECT_EQ(prompter.MessageTexts(),
              (std::vector<std::string>{"These settings have been applied to all skill levels", kNotChanged}));
}

}  // namespace
}  // namespace zelk::test
