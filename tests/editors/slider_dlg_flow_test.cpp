// The procedures every slider dialog shares, shown on Skill Settings and
// Personality: Open, Level switch, OK, Cancel.
#include <gtest/gtest.h>

#include <cstring>

#include "all_dialogs.h"
#include "editor_fixture.h"
#include "editors/personality_dlg.h"
#include "editors/skill_dlg.h"

namespace zelk::test {
namespace {

// Compares the whole record byte by byte, so a change to a field in any level is noticed without
// naming the field. This needs BotRecord to stay plain data: a pointer or string member would be
// compared by address, not by content.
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
        // Texts are the stored integers divided by the field's scale: 1000 by 1000 gives "1.00",
        // 900 by 1000 gives ".900" and 175 by 100 gives "1.75". view_maxchange has no decimals.
        EXPECT_EQ(Text(dialog, "attack_skill"), "1.00");
        EXPECT_EQ(Text(dialog, "view_factor"), ".900");
        EXPECT_EQ(Text(dialog, "view_maxchange"), "240");
        EXPECT_EQ(Text(dialog, "reactiontime"), "1.75");
        EXPECT_EQ(Slider(dialog, "reactiontime").value(), 175);
    });
    runner.Run(dialog);
}

// Opening clamps but does not snap: 2500 becomes 1000 and -5 becomes 0, while 575 stays although
// it lies between two slider steps. OK writes the clamped numbers back even when the user typed
// nothing.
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

TEST_F(EditorTest, OkStoresTypedNumbersByTheScaledRuleWithoutBlanksAround) {
    CSkillDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "attack_skill", "2.5");
        Type(dialog, "reactiontime", "2.30");
        Type(dialog, "view_maxchange", "7");
        Type(dialog, "firethrottle", " .5\t");
        Type(dialog, "aim_skill", ".5555");
        PressOk(d);
    });
    EXPECT_EQ(runner.Run(dialog), QDialog::Accepted);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(bot.skills[0].attack_skill, 2500);
    EXPECT_EQ(bot.skills[0].reactiontime, 230);
    EXPECT_EQ(bot.skills[0].view_maxchange, 7);
    EXPECT_EQ(bot.skills[0].firethrottle, 500);
    EXPECT_EQ(bot.skills[0].aim_skill, 555);
}

// Text that its field cannot store (no number, below zero, beyond what the
// field holds) is never stored, nor wrapped or saturated into range:
// whichever procedure would store it names the field and its range and
// hands the box back to the user.
enum class StoringMove { Ok, LevelSwitch, ApplyToAll };

// The text goes into the Aim Accuracy box, and the move is the first action that would have stored
// it.
struct NonNumberCase {
    StoringMove move;
    const char* text;
};

class NonNumberTest : public EditorTest, public testing::WithParamInterface<NonNumberCase> {};

TEST_P(NonNumberTest, IsRefusedWithTheBoxFocusedAndNothingStored) {
    const NonNumberCase& c = GetParam();
    settings.ApplyAll = true;
    const BotRecord before = bot;
    CSkillDlg dialog(bot, settings, runner, prompter);
    prompter.yesNoAnswers = {true};
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "attack_skill", "0.6");
        Type(dialog, "aim_accuracy", c.text);
        switch (c.move) {
            case StoringMove::Ok: PressOk(d); break;
            case StoringMove::LevelSwitch: PickLevel(d, 2); break;
            case StoringMove::ApplyToAll: Click(d, CSkillDlg::kIdApplyToAll); break;
        }
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, "Aim Accuracy: 0 to 2147483.647");
        EXPECT_TRUE(prompter.questions.empty()) << "nothing is asked before the text is a number";
        EXPECT_EQ(d.result(), QDialog::Rejected) << "the dialog stays open";
        EXPECT_EQ(d.focusWidget(), &Edit(dialog, "aim_accuracy"));
        EXPECT_EQ(Edit(dialog, "aim_accuracy").selectedText(), QString::fromLatin1(c.text));
        EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 0);
        EXPECT_EQ(settings.CurrentSkill, 1);
        EXPECT_TRUE(SameRecord(dialog.WorkingCopy(), before));
        // Corrected, the same move stores the texts.
        Type(dialog, "aim_accuracy", ".25");
        PressOk(d);
    });
    EXPECT_EQ(runner.Run(dialog), QDialog::Accepted);
    EXPECT_EQ(bot.skills[0].attack_skill, 600);
    EXPECT_EQ(bot.skills[0].aim_accuracy, 250);
}

INSTANTIATE_TEST_SUITE_P(Moves, NonNumberTest,
                         testing::Values(NonNumberCase{StoringMove::Ok, "0,6"}, NonNumberCase{StoringMove::Ok, "abc"},
                                         NonNumberCase{StoringMove::Ok, ""}, NonNumberCase{StoringMove::Ok, "1 000"},
                                         NonNumberCase{StoringMove::LevelSwitch, "0,6"},
                                         NonNumberCase{StoringMove::LevelSwitch, "-"},
                                         NonNumberCase{StoringMove::ApplyToAll, "abc"},
                                         NonNumberCase{StoringMove::ApplyToAll, "."},
                                         NonNumberCase{StoringMove::Ok, "-0.5"}, NonNumberCase{StoringMove::Ok, "1e3"},
                                         NonNumberCase{StoringMove::LevelSwitch, "99999999999"},
                                         NonNumberCase{StoringMove::ApplyToAll, "2147483.648"}));

// Each field's own range: the largest value its field holds for the game,
// and digits only where the box takes digits only (text set by a screen
// reader passes no keyboard filter).
TEST_F(EditorTest, ABoxRefusesValuesBeyondItsFieldNamingTheFieldAndItsRange) {
    struct RangeCase {
        const char* dialog;
        const char* field;
        const char* text;
        const char* message;  // empty: stored
    };
    const RangeCase cases[] = {
        {"CSkillDlg", "reactiontime", "123456789", "Reaction Time: 0 to 21474836.47"},
        {"CSkillDlg", "reactiontime", "21474836.47", ""},
        {"CSkillDlg", "view_maxchange", "1.5", ""},  // an integer box cuts the decimals, as before
        {"CWeaponWeightsDlg", "ww_railgun", "10000", "Railgun: 0 to 9999"},
        {"CWeaponWeightsDlg", "ww_railgun", "9999", ""},
        {"CWeaponWeightsDlg", "ww_railgun", "5.5", "Railgun: 0 to 9999"},
        {"CItemWeightsDlg", "flag_weight", "1e3", "Flag: 0 to 9999"},
        {"CChatSettingsDlg", "chat_cpm", "0,6", "Characters Per Minute: 0 to 9999"},
    };
    for (const RangeCase& c : cases) {
        SetUp();
        prompter.messages.clear();
        auto dialog = MakeDialog(c.dialog, bot, settings, runner, prompter);
        runner.scripts.push_back([&](QDialog& d) {
            Type(*dialog, c.field, c.text);
            PressOk(d);
            if (*c.message != '\0') PressCancel(d);
        });
        const BotRecord before = bot;
        const int result = runner.Run(*dialog);
        if (*c.message == '\0') {
            EXPECT_EQ(result, QDialog::Accepted) << c.field << " " << c.text;
            EXPECT_TRUE(prompter.messages.empty()) << c.field << " " << c.text;
        } else {
            ASSERT_EQ(prompter.messages.size(), 1u) << c.field << " " << c.text;
            EXPECT_EQ(prompter.messages[0].text, c.message);
            EXPECT_TRUE(SameRecord(bot, before));
        }
    }
}

// The switch has a fixed order: store the texts into the level still shown, move CurrentSkill,
// then load the new level. Loading first would overwrite the typed 0.6. Starting at entry 1 leaves
// a level on either side, so a store into the wrong one is seen.
TEST_F(EditorTest, SwitchingLevelsSavesTheTypedTextsIntoTheLevelShownUntilThen) {
    settings.CurrentSkill = 4;
    const BotRecord before = bot;
    CSkillDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "attack_skill", "0.6");
        PickLevel(d, 2);
        EXPECT_EQ(settings.CurrentSkill, 5);
        // The switch stores into the working copy only. The bot gets both levels' changes together
        // at OK.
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

// Choosing the entry already shown must not be skipped as no change. The store and reload turn
// "0.6" into ".600" and bring the slider to 600, which typing alone does not do.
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

// By the time of Cancel, 0.6 is already in the working copy and 0.1 is still only text. Both are
// dropped, but CurrentSkill was written at the switch and keeps 5.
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

// The same object is run twice, so a working copy taken only at construction would fail here: it
// would miss croucher 420, which is set in the bot between the runs. The cancelled .25 must be
// gone as well.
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
