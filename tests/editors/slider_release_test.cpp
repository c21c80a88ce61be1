// Letting go of a slider in a dialog snaps it (unless FineTune) and writes its
// text, leaving the texts typed into other boxes as they are.
#include <gtest/gtest.h>

#include <string>

#include "all_dialogs.h"
#include "editor_fixture.h"

namespace zelk::test {
namespace {

// One release and its outcome. The position is where the handle is let go, before any snap, and
// the two expected members are what slider and box hold afterwards.
struct ReleaseCase {
    const char* dialog;
    const char* field;
    int position;  // where the user lets go; -1: where the slider opened
    bool fineTune;
    int expectedPosition;
    const char* expectedText;
};

class SliderReleaseTest : public EditorTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(SliderReleaseTest, SnapsAndShowsTheReleasedPosition) {
    const ReleaseCase& c = GetParam();
    settings.FineTune = c.fineTune;
    auto dialog = MakeDialog(c.dialog, bot, settings, runner, prompter);
    // Picks a row other than the one under test, the second if the tested field is the first. The
    // 77 put into its box would be overwritten if a release rewrote more than its own text.
    const SliderBinding& other = Field(dialog->Rows()[0].field).name == c.field ? dialog->Rows()[1] : dialog->Rows()[0];
    runner.scripts.push_back([&](QDialog&) {
        Control<QLineEdit>(*dialog, other.editId).setText("77");
        QSlider& slider = Slider(*dialog, c.field);
        // With a negative position the slider is released where it stands. A release without
        // movement still snaps: fs_health goes from 1 to 0.
        ReleaseAt(*dialog, c.field, c.position < 0 ? slider.value() : c.position);
        EXPECT_EQ(slider.value(), c.expectedPosition);
        EXPECT_EQ(Text(*dialog, c.field).toStdString(), c.expectedText);
        EXPECT_EQ(Control<QLineEdit>(*dialog, other.editId).text(), "77");
    });
    runner.Run(*dialog);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderReleaseTest,
                         testing::Values(ReleaseCase{"CSkillDlg", "attack_skill", 574, false, 570, ".570"},
                                         ReleaseCase{"CSkillDlg", "attack_skill", 575, false, 580, ".580"},
                                         ReleaseCase{"CSkillDlg", "attack_skill", 996, false, 1000, "1.00"},
                                         ReleaseCase{"CSkillDlg", "attack_skill", 574, true, 574, ".574"},
                                         ReleaseCase{"CSkillDlg", "view_maxchange", 355, false, 360, "360"},
                                         ReleaseCase{"CSkillDlg", "reactiontime", 175, false, 180, "1.80"},
                                         ReleaseCase{"CSkillDlg", "reactiontime", 29, true, 29, ".290"},
                                         ReleaseCase{"CChatSettingsDlg", "chat_cpm", 437, false, 450, "450"},
                                         ReleaseCase{"CChatSettingsDlg", "chat_cpm", 425, false, 450, "450"},
                                         ReleaseCase{"CChatSettingsDlg", "chat_cpm", 3990, false, 4000, "4000"},
                                         ReleaseCase{"CChatSettingsDlg", "chat_kill", 333, false, 330, ".330"},
                                         ReleaseCase{"CPersonalityDlg", "walker", 333, false, 330, ".330"},
                                         ReleaseCase{"CWeaponAimDlg", "aim_skill_bfg10k", 5, false, 10, ".010"},
                                         ReleaseCase{"CWeaponWeightsDlg", "ww_shotgun", 247, false, 245, "245"},
                                         ReleaseCase{"CWeaponWeightsDlg", "ww_shotgun", 248, false, 250, "250"},
                                         ReleaseCase{"CWeaponWeightsDlg", "ww_shotgun", 247, true, 247, "247"},
                                         // fs_health opens at 1 and fs_armor at 2: let go without moving.
                                         ReleaseCase{"CItemWeightsDlg", "fs_health", -1, false, 0, "0"},
                                         ReleaseCase{"CItemWeightsDlg", "fs_armor", -1, false, 0, "0"},
                                         ReleaseCase{"CInitialPowerupWeightsDlg", "pw_quad", 403, false, 405, "405"}),
                         [](const testing::TestParamInfo<ReleaseCase>& info) {
                             const ReleaseCase& c = info.param;
                             return std::string(c.field) + "_at_" +
                                    (c.position < 0 ? "opening" : std::to_string(c.position)) +
                                    (c.fineTune ? "_fine" : "_snapped");
                         });

}  // namespace
}  // namespace zelk::test
