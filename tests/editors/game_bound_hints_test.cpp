// The editor shows what the game does with values beyond its bounds, and
// which weights the game's standard scripts never read, without changing
// any value.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstring>

#include "editor_fixture.h"
#include "editors/chat_settings_dlg.h"
#include "editors/item_weight_sub_dlgs.h"
#include "editors/skill_dlg.h"

namespace zelk::test {
namespace {

TEST_F(EditorTest, BoundedSlidersShowAHintAndKeepTheirValues) {
    bot.skills[0].reactiontime = 300;  // the game acts as if it were 1.00
    settings.CurrentSkill = 1;
    // Taken after the out-of-range value is set, so the comparison below covers that value too.
    const BotRecord before = bot;
    CSkillDlg skill(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        const QString hint = Control<QLabel>(d, CSkillDlg::kIdBoundHint).text();
        EXPECT_TRUE(hint.contains("reaction time up to 1.00")) << hint.toStdString();
        // The stored 300 is in hundredths and shows as 3.00. Pressing OK writes the boxes back, so
        // a value cut to the bound, either on show or on store, would fail the byte comparison.
        EXPECT_EQ(Text(skill, "reactiontime"), "3.00");
        PressOk(d);
    });
    runner.Run(skill);
    EXPECT_EQ(std::memcmp(&before, &bot, sizeof bot), 0);

    CChatSettingsDlg chat(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        const QString hint = Control<QLabel>(d, CChatSettingsDlg::kIdBoundHint).text();
        EXPECT_TRUE(hint.contains("at least 1 character per minute")) << hint.toStdString();
        // Only the hint matters in this half, so the dialog is cancelled.
        PressCancel(d);
    });
    runner.Run(chat);
}

TEST_F(EditorTest, WeightsWithoutEffectSaySoInTheirTooltips) {
    CCollectedWeaponWeightsDlg collected(bot, settings, runner, prompter);
    for (const SliderBinding& row : collected.Rows()) {
        EXPECT_TRUE(Slider(collected, Field(row.field).name).toolTip().contains("no effect")) << Field(row.field).name;
        EXPECT_TRUE(Edit(collected, Field(row.field).name).toolTip().contains("no effect")) << Field(row.field).name;
    }
    CInitialPowerupWeightsDlg powerups(bot, settings, runner, prompter);
    for (const SliderBinding& row : powerups.Rows()) {
        EXPECT_EQ(Slider(powerups, Field(row.field).name).toolTip().contains("no effect"),
                  row.field == FieldId::pw_flight)
            << Field(row.field).name;
    }
}

}  // namespace
}  // namespace zelk::test
