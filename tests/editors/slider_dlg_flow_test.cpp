// The procedures every slider dialog shares, shown on Skill Settings and
// Personality: Open, Level switch, OK, Cancel.
#include <gtest/gtest.h>

#include <cstring>

#include "editor_fixture.h"
#include "editors/personality_dlg.h"
#include "editors/skill_dlg.h"

namespace zelk::test {
namespace {

bool SameRecord(const BotRecord& a, const BotRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(EditorTest, OpensAtTheCurrentSkillAndShowsItsValues) {
    settings.CurrentSkill = 4;
    CSkillDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Skill Settings");
        auto& list = Control<QComboBox>(d, kIdLevelList);
        ASSERT_EQ(list.count(), 3);
        EXPECT_EQ(list.itemText(0), "Beginning Skill Levels");
        EXPECT_EQ(list.itemText(1), "Hardcore Skill Level");
        EXPECT_EQ(list.itemText(2), "Nightmare Skill Level");
        EXPECT_EQ(list.currentIndex(), 1);
        EXPECT_EQ(Text(dialog, "attack_skill"), "1.00");
        EXPECT_EQ(Text(dialog, "view_factor"), ".900");
        EXPECT_EQ(Text(dialog, "view_maxchange"), "240");
        EXPECT_EQ(Text(dialog, "reactiontime"), "1.75");
        EXPECT_EQ(Slider(dialog, "reactiontime").value(), 175);
    });
    runner.Run(dialog);
}

TEST_F(EditorTest, OpensStoredValuesUnsnappedAndOutOfRangeOnesClamped) {
    bot.skills[0].attack_skill = 2500;
    bot.skills[0].aim_skill = -5;
    bot.skills[0].aim_accuracy = 575;
    CSkillDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(Text(dialog, "attack_skill"), "1.00");
        EXPECT_EQ(Slider(dialog, "attack_skill").value(), 1000);
        EXPECT_EQ(Text(dialog, "aim_skill"), "0.00");
        EXPECT_EQ(Text(dialog, "aim_accuracy"), ".575");
        PressOk(d);
    });
    EXPECT_EQ(runner.Run(dialog), QDialog::Accepted);
    EXPECT_EQ(bot.skills[0].attack_skill, 1000);
    EXPECT_EQ(bot.skills[0].aim_skill, 0);
    EXPECT_EQ(bot.skills[0].aim_accuracy, 575);
}

TEST_F(EditorTest, OkStoresTheTypedTextsUnvalidated) {
    CSkillDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "attack_skill", "2.5");
        Type(dialog, "reactiontime", "2.30");
        Type(dialog, "view_maxchange", "-7");
        Type(dialog, "firethrottle", "abc");
        PressOk(d);
    });
    runner.Run(dialog);
    EXPECT_EQ(bot.skills[0].attack_skill, 2500);
    EXPECT_EQ(bot.skills[0].reactiontime, 230);
    EXPECT_EQ(bot.skills[0].view_maxchange, -7);
    EXPECT_EQ(bot.skills[0].firethrottle, 5451000);
}

TEST_F(EditorTest, SwitchingLevelsSavesTheTypedTextsIntoTheLevelShownUntilThen) {
    settings.CurrentSkill = 4;
    const BotRecord before = bot;
    CSkillDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "attack_skill", "0.6");
        PickLevel(d, 2);
        EXPECT_EQ(settings.CurrentSkill, 5);
        EXPECT_EQ(dialog.WorkingCopy().skills[1].attack_skill, 600);
        EXPECT_EQ(Text(dialog, "reactiontime"), "0.00");  // Nightmare's
        EXPECT_EQ(Text(dialog, "attack_skill"), "1.00");
        Type(dialog, "aim_skill", ".5");
        PressOk(d);
    });
    runner.Run(dialog);
    EXPECT_EQ(bot.skills[1].attack_skill, 600);
    EXPECT_EQ(bot.skills[2].aim_skill, 500);
    EXPECT_EQ(bot.skills[2].attack_skill, before.skills[2].attack_skill);
    EXPECT_EQ(bot.skills[0].attack_skill, before.skills[0].attack_skill);
    EXPECT_EQ(bot.skills[1].aim_skill, before.skills[1].aim_skill);
}

TEST_F(EditorTest, PickingTheLevelShownStoresAndRewritesTheTexts) {
    CSkillDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "attack_skill", "0.6");
        PickLevel(d, 0);
        EXPECT_EQ(Text(dialog, "attack_skill"), ".600");
        EXPECT_EQ(Slider(dialog, "attack_skill").value(), 600);
        EXPECT_EQ(settings.CurrentSkill, 1);
    });
    runner.Run(dialog);
}

TEST_F(EditorTest, CancelLeavesTheBotButKeepsTheLevelLastShown) {
    const BotRecord before = bot;
    CSkillDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "attack_skill", "0.6");
        PickLevel(d, 2);
        Type(dialog, "attack_skill", "0.1");
        PressCancel(d);
    });
    EXPECT_EQ(runner.Run(dialog), QDialog::Rejected);
    EXPECT_TRUE(SameRecord(bot, before));
    EXPECT_EQ(settings.CurrentSkill, 5);
}

TEST_F(EditorTest, EachOpeningStartsAfreshFromTheBot) {
    CPersonalityDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(Text(dialog, "walker"), "0.00");
        Type(dialog, "walker", ".25");
        PressCancel(d);
    });
    runner.Run(dialog);
    bot.skills[0].croucher = 420;
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(Text(dialog, "walker"), "0.00");
        EXPECT_EQ(Text(dialog, "croucher"), ".420");
        Type(dialog, "walker", ".25");
        PressOk(d);
    });
    runner.Run(dialog);
    EXPECT_EQ(bot.skills[0].walker, 250);
    EXPECT_EQ(bot.skills[0].croucher, 420);
}

}  // namespace
}  // namespace zelk::test
