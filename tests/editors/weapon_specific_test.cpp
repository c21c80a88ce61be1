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
            // The script gets a plain QDialog, while Type needs the slider dialog. If another kind
            // of dialog had opened, the cast would throw and the test would fail.
            auto& aim = dynamic_cast<CSliderDlg&>(d);
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 0);
            PickLevel(d, 1);
            Type(aim, "aim_accuracy_machinegun", ".123");
            Type(aim, "aim_skill_bfg10k", ".456");
            PressOk(d);
            // Written into the bot before Skill Settings goes on.
            EXPECT_EQ(bot.skills[1].aim_accuracy_machinegun, 123);
        },
        [&](QDialog& d) {
            EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 1);
            EXPECT_EQ(settings.CurrentSkill, 4);
            // Coming back at another level reloads the boxes, so the typed .999 is lost and the
            // 420 taken in earlier remains for OK to store.
            EXPECT_EQ(skill.WorkingCopy().skills[0].attack_skill, 420);  // not the untaken .999
            EXPECT_EQ(Text(skill, "attack_skill"), "1.00");             // Hardcore's
            PressOk(d);
        });
    EXPECT_EQ(runner.ranClasses, (std::vector<std::string>{"zelk::CSkillDlg", "zelk::CWeaponAimDlg"}));
    EXPECT_EQ(bot.skills[0].attack_skill, 420);
    EXPECT_EQ(bot.skills[1].aim_accuracy_machinegun, 123);
    EXPECT_EQ(bot.skills[1].aim_skill_bfg10k, 456);
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{kChanged});
}

// The inner OK writes to the bot itself, so the outer Cancel cannot take 777 back. It must not
// carry along the pending 420 either: attack_skill keeps its 250.
TEST_F(WeaponSpecificTest, OkInsideSurvivesCancelOutside) {
    OpenWeaponSpecific(
        [&](QDialog& d) {
            Type(dynamic_cast<CSliderDlg&>(d), "aim_accuracy_railgun", ".777");
            PressOk(d);
        },
        [&](QDialog& d) { PressCancel(d); });
    EXPECT_EQ(bot.skills[0].aim_accuracy_railgun, 777);
    EXPECT_EQ(bot.skills[0].attack_skill, 250);
    EXPECT_TRUE(prompter.messages.empty()) << "no message without OkCancel";
}

// Apply to All asks first, hence the queued yes. It spreads .111 over the levels of the inner
// working copy, and the inner OK then writes 111 to each level of the bot, out of reach of the
// outer Cancel.
TEST_F(WeaponSpecificTest, ApplyToAllAndOkInsideWriteAllLevelsAtOnce) {
    prompter.yesNoAnswers.push_back(true);
    OpenWeaponSpecific(
        [&](QDialog& d) {
            Type(dynamic_cast<CSliderDlg&>(d), "aim_skill_plasmagun", ".111");
            Click(d, CWeaponAimDlg::kIdApplyToAll);
            PressOk(d);
        },
        [&](QDialog& d) { PressCancel(d); });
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
