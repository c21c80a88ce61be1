// Apply to All, in every dialog of the family: the question, the two answers,
// and what reaches the bot only with OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "all_dialogs.h"
#include "editor_fixture.h"
#include "core/scaled_text.h"

namespace zelk::test {
namespace {

constexpr const char* kQuestion = "Apply these settings to all skill levels?";
constexpr const char* kApplied = "These settings have been applied to all skill levels";
constexpr const char* kNotApplied = "Settings NOT applied to all";

// Compares raw bytes, so a change shows even in a field the dialog has no row for.
bool SameRecord(const BotRecord& a, const BotRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ApplyToAllTest : public EditorTest, public testing::WithParamInterface<DialogMaker> {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        settings.TabSkill = true;  // the weight editors offer Apply to All only then
        settings.CurrentSkill = 4;
        settings.CurrentWeightSkill = 4;
        // Every level differs, so a copy shows.
        for (int level = 0; level < kSkillLevels; ++level) {
            for (const RecordField& field : SkillIntFields()) field.ref(bot.skills[level]) += 5 * level;
        }
    }

    // The answer and the script are queued first because Run plays them. An ASSERT that fails here
    // leaves this helper only, and the calling test goes on.
    void ApplyThen(bool answer, bool ok) {
        auto dialog = GetParam().make(bot, settings, runner, prompter);
        prompter.yesNoAnswers.push_back(answer);
        runner.scripts.push_back([&](QDialog& d) {
            // The first row is typed into because field names differ between dialogs.
            Type(*dialog, Field(dialog->Rows()[0].field).name, "13");
            Click(d, ApplyAllId(*dialog));
            ok ? PressOk(d) : PressCancel(d);
        });
        runner.Run(*dialog);
        ASSERT_EQ(prompter.questions.size(), 1u);
        EXPECT_EQ(prompter.questions[0].text, kQuestion);
        EXPECT_EQ(prompter.questions[0].caption, "Apply to all?");
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, answer ? kApplied : kNotApplied);
        EXPECT_EQ(prompter.messages[0].caption, "");
    }

    // Finds the button by its text, then reads its id from the object name, which holds the number
    // in decimal. After a recorded failure it returns 0.
    static int ApplyAllId(const QDialog& d) {
        for (auto* button : d.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button->text() == "&Apply to All") return button->objectName().toInt();
        }
        ADD_FAILURE() << "no Apply to All button";
        return 0;
    }
};

TEST_P(ApplyToAllTest, YesThenOkGivesEveryLevelTheShownValues) {
    const BotRecord before = bot;
    ApplyThen(true, true);
    auto dialog = GetParam().make(bot, settings, runner, prompter);
    for (int level = 0; level < kSkillLevels; ++level) {
        for (const RecordField& field : SkillIntFields()) {
            const SliderBinding* row = FindRow(dialog->Rows(), field.name);
            int stored = FieldValue(bot.skills[level], field);
            if (row == nullptr) {
                EXPECT_EQ(stored, FieldValue(before.skills[level], field)) << field.name << " is not this dialog's";
            } else if (row == &dialog->Rows()[0]) {
                EXPECT_EQ(stored, TextToScaled("13", ScaleOf(*row))) << field.name;
            } else {
                int shown = std::clamp(FieldValue(before.skills[1], field), row->minimum, row->maximum);
                EXPECT_EQ(stored, shown) << field.name << " at level " << level;
            }
        }
    }
}

// The message still says the settings were applied, as they were to the dialog's working copy.
// Cancel must keep that copy from the bot.
TEST_P(ApplyToAllTest, YesThenCancelChangesNothing) {
    const BotRecord before = bot;
    ApplyThen(true, false);
    EXPECT_TRUE(SameRecord(bot, before));
}

TEST_P(ApplyToAllTest, NoChangesNothingAtAll) {
    auto dialog = GetParam().make(bot, settings, runner, prompter);
    prompter.yesNoAnswers.push_back(false);
    runner.scripts.push_back([&](QDialog& d) {
        // Taken inside the script, once the dialog is open. The typed 13 must stay in the box yet
        // not enter the working copy.
        const BotRecord opened = dialog->WorkingCopy();
        Type(*dialog, Field(dialog->Rows()[0].field).name, "13");
        Click(d, ApplyAllId(*dialog));
        EXPECT_TRUE(SameRecord(dialog->WorkingCopy(), opened));
        EXPECT_EQ(Text(*dialog, Field(dialog->Rows()[0].field).name), "13");
    });
    runner.Run(*dialog);
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{kNotApplied});
}

// GoogleTest evaluates the list while registering tests in InitGoogleTest, and the list builds
// real widgets, so a QApplication must exist by then. The names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllDialogs, ApplyToAllTest, testing::ValuesIn(AllSliderDialogs()),
                         [](const testing::TestParamInfo<DialogMaker>& info) { return info.param.name; });

}  // namespace
}  // namespace zelk::test
