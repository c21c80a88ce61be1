// Which level each dialog shows, when its level list works and when it
// offers Apply to All.
#include <gtest/gtest.h>

#include <vector>

#include "all_dialogs.h"
#include "editor_fixture.h"
#include "editors/weapon_weights_dlg.h"

namespace zelk::test {
namespace {

// The suite is bound to a DialogMaker, so a test body runs once for each dialog in the list.
// GoogleTest builds a new fixture for each run, so settings changed for one dialog do not reach
// the next.
class LevelRulesTest : public EditorTest, public testing::WithParamInterface<DialogMaker> {};

TEST_P(LevelRulesTest, ListAndApplyToAllFollowTabSkillAndApplyAll) {
    const DialogMaker& maker = GetParam();
    auto dialog = maker.make(bot, settings, runner, prompter);
    // One dialog object is opened four times, once for each pair of settings, and the settings
    // change only after it was built. What it shows must therefore be worked out at each opening,
    // not in the constructor.
    for (bool tabSkill : {false, true}) {
        for (bool applyAll : {false, true}) {
            settings.TabSkill = tabSkill;
            settings.ApplyAll = applyAll;
            // Skills 1, 4 and 5 are list entries 0, 1 and 2. The two settings differ on purpose: a
            // dialog that follows CurrentSkill opens at entry 2, one that follows
            // CurrentWeightSkill at entry 1, so reading the wrong one shows up.
            settings.CurrentSkill = 5;
            settings.CurrentWeightSkill = 4;
            runner.scripts.push_back([&](QDialog& d) {
                // A weight dialog without TabSkill edits one set for all levels, so it has nothing
                // to apply and must hide the button even with ApplyAll on. The other dialogs look
                // at ApplyAll alone.
                bool offered = maker.weightLevels ? tabSkill && applyAll : applyAll;
                bool listWorks = maker.weightLevels ? tabSkill : true;
                QPushButton* apply = nullptr;
                for (auto* button : d.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (button->text() == "&Apply to All") apply = button;
                }
                // A failed ASSERT leaves only this script, not the test, and keeps the next line
                // from using a null pointer.
                ASSERT_NE(apply, nullptr);
                // isHidden is asked rather than isVisible because isVisible is also false for a
                // child whose window is not on screen.
                EXPECT_EQ(!apply->isHidden(), offered) << "TabSkill " << tabSkill << " ApplyAll " << applyAll;
                auto& list = Control<QComboBox>(d, kIdLevelList);
                EXPECT_EQ(list.isEnabled(), listWorks) << "TabSkill " << tabSkill;
                // Weights kept once for all levels are skill 1's.
                EXPECT_EQ(list.currentIndex(), maker.weightLevels ? (tabSkill ? 1 : 0) : 2);
            });
            runner.Run(*dialog);
        }
    }
}

// With one set of weight files the game reads skill 1's weights only: that is
// the level edited, whatever level the hidden weight tabs last chose.
class WeightLevelTest : public LevelRulesTest {};

std::vector<DialogMaker> WeightDialogs() {
    std::vector<DialogMaker> weights;
    for (const DialogMaker& maker : AllSliderDialogs()) {
        if (maker.weightLevels) weights.push_back(maker);
    }
    return weights;
}

TEST_P(WeightLevelTest, WithoutTabSkillWeightsEditSkillOneWhateverTheWeightSkill) {
    const DialogMaker& maker = GetParam();
    settings.TabSkill = false;
    settings.BothTabs = true;
    settings.CurrentWeightSkill = 5;
    auto dialog = maker.make(bot, settings, runner, prompter);
    const SliderBinding& row = dialog->Rows()[0];
    const RecordField& field = Field(row.field);
    const std::int32_t nightmare = FieldValue(bot.skills[2], field);
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(Control<QComboBox>(d, kIdLevelList).currentIndex(), 0);
        Type(*dialog, field.name, "333");
        PressOk(d);
    });
    EXPECT_EQ(runner.Run(*dialog), QDialog::Accepted);
    EXPECT_EQ(FieldValue(bot.skills[0], field), 333 * ScaleOf(row));
    EXPECT_EQ(FieldValue(bot.skills[2], field), nightmare);
    EXPECT_EQ(settings.CurrentWeightSkill, 5);
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, LevelRulesTest, testing::ValuesIn(AllSliderDialogs()),
                         [](const testing::TestParamInfo<DialogMaker>& info) { return info.param.name; });
// WeightLevelTest is a suite of its own so that it can take a shorter list of dialogs. The test of
// its base class is not run again here.
INSTANTIATE_TEST_SUITE_P(WeightDialogs, WeightLevelTest, testing::ValuesIn(WeightDialogs()),
                         [](const testing::TestParamInfo<DialogMaker>& info) { return info.param.name; });

TEST_F(EditorTest, WeightsWithoutTabSkillAreSkillOnesWhateverTheCharacteristicLevel) {
    settings.CurrentSkill = 5;
    CWeaponWeightsDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "ww_railgun", "99");
        PressOk(d);
    });
    runner.Run(dialog);
    EXPECT_EQ(bot.skills[0].weapons.ww_railgun, 99);
    EXPECT_EQ(bot.skills[2].weapons.ww_railgun, 70);
    EXPECT_EQ(settings.CurrentSkill, 5);
}

// The pick itself writes 5 into CurrentWeightSkill, so Cancel, which drops only the edited values,
// does not undo it. CurrentSkill belongs to the other dialogs and stays 1.
TEST_F(EditorTest, WeightLevelSwitchMovesTheWeightSkillEvenAfterCancel) {
    settings.TabSkill = true;
    CWeaponWeightsDlg dialog(bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& d) {
        PickLevel(d, 2);
        PressCancel(d);
    });
    runner.Run(dialog);
    EXPECT_EQ(settings.CurrentWeightSkill, 5);
    EXPECT_EQ(settings.CurrentSkill, 1);
}

// The range of 500 binds the slider, not the text. Opening clamps 750 to 500, and OK then stores
// that text, so the old value is lost without any typing. A typed 750 is stored as it stands.
TEST_F(EditorTest, AWeightAboveTheRangeOpensAtTheEndAndCanBeTypedAgain) {
    CWeaponWeightsDlg dialog(bot, settings, runner, prompter);  // ww_shotgun is 750
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(Slider(dialog, "ww_shotgun").value(), 500);
        EXPECT_EQ(Text(dialog, "ww_shotgun"), "500");
        PressOk(d);
    });
    runner.Run(dialog);
    EXPECT_EQ(bot.skills[0].weapons.ww_shotgun, 500);
    runner.scripts.push_back([&](QDialog& d) {
        Type(dialog, "ww_shotgun", "750");
        PressOk(d);
    });
    runner.Run(dialog);
    EXPECT_EQ(bot.skills[0].weapons.ww_shotgun, 750);
}

TEST_F(EditorTest, WeightBoxesTakeDigitsOnlyOtherBoxesAnyText) {
    for (const DialogMaker& maker : AllSliderDialogs()) {
        auto dialog = maker.make(bot, settings, runner, prompter);
        for (const SliderBinding& row : dialog->Rows()) {
            QLineEdit& edit = Control<QLineEdit>(*dialog, row.editId);
            edit.clear();
            // The keys are sent one at a time so that the box can turn each away: from "1a.-5" a
            // digits-only box keeps "15". The dialog is never run here, so this behaviour and the
            // alignment must exist once it is built.
            QTest::keyClicks(&edit, "1a.-5");
            bool digitsOnly = maker.weightLevels || row.field == FieldId::chat_cpm;
            EXPECT_EQ(edit.text(), digitsOnly ? "15" : "1a.-5") << maker.name << ' ' << Field(row.field).name;
            EXPECT_TRUE(edit.alignment().testFlag(Qt::AlignRight));
        }
    }
}

}  // namespace
}  // namespace zelk::test
